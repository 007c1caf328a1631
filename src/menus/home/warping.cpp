/*
 * Turns a warp point into a pending map change. menu_warp looks up the point's escape row, lets
 * the story replace it, and then either follows a rule to an exact cell through
 * menu_warp_pin_point or makes the usual arrival, moving the vehicles along. Both routes write the
 * request with RequestWarp and finish with SetOutOnFoot, and that order matters because the steps
 * between overwrite or read what those two set. The remaining functions answer questions from
 * script variables, flags and tables.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <tuple>

#include "data/event_tables.h"
#include "data/name_texts.h"
#include "data/shell_field_tables.h"
#include "data/shell_menu_tables.h"
#include "data/table_types.h"
#include "economy/secret_room.h"
#include "effects/transitions.h"
#include "field/characters/companion.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "field/map/map_info.h"
#include "labyrinth/floor/table_rules.h"
#include "menus/home/warp_menu.h"
#include "script/field/vehicle_marks.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

// Tables hold cells and the game state holds positions, 60 to a cell. Positions kept in 16 bits
// allow cells up to 546, which gives 32760.
constexpr int kWarpCell = 60;
constexpr int kWorldPointElements = 4;
constexpr int kUnusedPoint = 17;
constexpr int kLaterBaseIconFrom = 10;  // of var::kStoryProgress3

// The cells at which a warp to each destination leaves the vehicles, one for each escape row.
constexpr std::array<TablePoint, std::tuple_size_v<decltype(map_escape_tbl)>> ship_jump_pos_tbl = {
    {{253, 97},  {237, 203}, {158, 143}, {182, 118}, {152, 71},  {203, 106}, {197, 50}, {85, 58},
     {104, 148}, {106, 203}, {142, 154}, {160, 202}, {153, 71},  {200, 127}, {37, 65},  {160, 202},
     {243, 179}, {158, 143}, {153, 71},  {237, 203}, {237, 203}, {237, 203}, {237, 203}}};
// Its length follows the ship table and so map_escape_tbl. A new escape row needs an entry in
// both; leaving one out still compiles and yields a default cell.
constexpr std::array<TablePoint, ship_jump_pos_tbl.size()> air_ship_jump_pos_tbl = {
    {{253, 100}, {236, 197}, {161, 136}, {179, 120}, {152, 63},  {227, 108}, {232, 48}, {81, 59},
     {79, 87},   {104, 200}, {144, 131}, {138, 158}, {152, 63},  {217, 134}, {40, 74},  {160, 194},
     {232, 179}, {161, 136}, {138, 88},  {236, 197}, {236, 197}, {236, 197}, {236, 197}}};

// Lets ParkVehicle serve both vehicles. The kind less one is also the index that
// world_ride_pos_set takes.
struct Vehicle {
  int kind;  // a `ride::` value, and its character slot
  int facing_flag;
  int present_flag;
  int x_variable;  // y follows
};

constexpr Vehicle kShipVehicle = {ride::kShip, flag::kVehicle1Facing, flag::kShipPresent,
                                  var::kShipX};
constexpr Vehicle kAirshipVehicle = {ride::kAirship, flag::kVehicle2Facing, flag::kAirshipPresent,
                                     var::kAirshipX};

// The arrival says where the party lands, while point indexes world_point_table for the position
// stored in kMapX and kMapY. The two are separate, and point is not range checked.
void RequestWarp(gameSystem& game, const WarpArrival& arrival, int point) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kMapChange;
  app.efe_draw_flg = transition::kNone;
  app.efe_wait_pha = warp_transition::kArrived;
  app.map_effect_mode = map_effect::kMenuWarp;
  app.fldNum = -1;
  app.worpFlg = warp_kind::kToPlace;
  app.worpMap = MapCode(arrival.map);
  // The offset is added after scaling: cell 5 with offset 30 gives 330.
  app.worpPosX = arrival.cell_x * kWarpCell + arrival.offset_x;
  app.worpPosY = arrival.cell_y * kWarpCell + arrival.offset_y;
  app.worpMuki = static_cast<int8_t>(arrival.facing);
  app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
  app.scr_hensu[var::kMapX] = static_cast<int16_t>(world_point_table[point].x * kWarpCell);
  app.scr_hensu[var::kMapY] = static_cast<int16_t>(world_point_table[point].y * kWarpCell);
  app.scr_hensu[var::kMapName] = app.scr_hensu[var::kMap] = arrival.map;
}

// Has to come after BringVehicles, which still needs the old ride value to know what the party was
// riding.
void SetOutOnFoot(gameSystem& game, int map) {
  game.gameLibWork.scr_flg[flag::kRide] = ride::kOnFoot;
  game.shared_data.key_spr_not_draw = 0;
  checkMapInEveTyp(game, map);
}

void ParkVehicle(gameSystem& game, const Vehicle& vehicle, TablePoint cell, bool riding) {
  auto& app = game.gameLibWork;
  const auto x = static_cast<int16_t>(cell.x * kWarpCell);
  const auto y = static_cast<int16_t>(cell.y * kWarpCell);
  app.scr_flg[vehicle.facing_flag] = facing::kDown;
  app.scr_flg[vehicle.present_flag] = 1;
  // The player's slot is written as well, ridden or not. When both vehicles are parked the airship
  // goes second, so its cell is the one left there.
  app.gchr_x[app.plyIdx] = app.gchr_x[vehicle.kind] = app.scr_hensu[vehicle.x_variable] = x;
  app.gchr_y[app.plyIdx] = app.gchr_y[vehicle.kind] = app.scr_hensu[vehicle.x_variable + 1] = y;
  world_flg_ride_map_set(game, vehicle.kind, 1);
  world_ride_pos_set(game, vehicle.kind - 1, vehicle_mark::kX, x);
  world_ride_pos_set(game, vehicle.kind - 1, vehicle_mark::kY, y);
  world_ride_pos_set(game, vehicle.kind - 1, vehicle_mark::kFacing, facing::kDown);
  // The companions are set up again only for the vehicle being ridden, and shown only if the
  // second formation variable holds 0 or more.
  if (!riding) return;
  fairy_init(game);
  if (app.scr_hensu[var::kFormation + 1] >= 0) app.scr_flg[flag::kFairiesShown] = 1;
}

void BringVehicles(gameSystem& game, int destination) {
  auto& app = game.gameLibWork;
  const bool sailing = app.scr_flg[flag::kRide] == ride::kShip;
  // Any ride value from kAirship upwards counts as flying.
  const bool flying = app.scr_flg[flag::kRide] >= ride::kAirship;
  // A vehicle is moved if it is being ridden or is already marked on the world map; otherwise its
  // state is left untouched.
  if (sailing || world_flg_ride_map_get(game, ride::kShip) != 0)
    ParkVehicle(game, kShipVehicle, ship_jump_pos_tbl[destination], sailing);
  if (!flying && world_flg_ride_map_get(game, ride::kAirship) == 0) return;
  app.air_ship_addy = 0;
  app.air_ship_ofy = 0;
  ParkVehicle(game, kAirshipVehicle, air_ship_jump_pos_tbl[destination], flying);
}

// An entrance that the story has moved keeps the usual facing.
void MoveToChangedEntrance(gameSystem& game, int map) {
  // Runs after RequestWarp because it overwrites the position set there. The arrival's offsets are
  // dropped, and -1 leaves the request as it is.
  const int row = MapEscapeChgChk(game, map);
  if (row == -1) return;
  auto& app = game.gameLibWork;
  app.worpPosX = map_escape_change_tbl[row][1] * kWarpCell;
  app.worpPosY = map_escape_change_tbl[row][2] * kWarpCell;
  app.worpMuki = facing::kDown;
}

}  // namespace

void menu_warp(gameSystem& game, int mapIdx, bool isDungeon) {
  auto& app = game.gameLibWork;
  kill_menu_all(game);
  // The substitute is itself an escape row, so it is used directly and is not looked up or
  // replaced a second time.
  const int substitute = RuraMapChgChk(game, escape_idx_tbl[mapIdx]);
  const int destination = substitute != -1 ? substitute : escape_idx_tbl[mapIdx];
  const WarpArrival& arrival = map_escape_tbl[destination];

  // The clearing rules apply only when leaving a run without isBtlZenmetu, and go by the map being
  // left. That is why this precedes RequestWarp, which overwrites kMap. Every other case goes by
  // the arrival map.
  const int pin = isDungeon && !app.isBtlZenmetu
                      ? DungeonClearWarpTblChk(game, app.scr_hensu[var::kMap])
                      : DungeonStartWarpTblChk(game, arrival.map);
  // An exact cell ends the warp here, so the vehicles stay where they are and the entrance changes
  // are not consulted.
  if (pin != -1) {
    const auto& to = GDAT::pinPointWarpTbl[pin];
    return menu_warp_pin_point(game, to.map, to.cell_x, to.cell_y, to.offset_x, to.offset_y,
                               to.facing);
  }

  RequestWarp(game, arrival, mapIdx);
  MoveToChangedEntrance(game, arrival.map);
  // A point whose mapKaisouTbl entry is 1 uses row 0: the ship goes to cell 253, 97, which is
  // position 15180, 5820.
  BringVehicles(game, mapKaisouTbl[mapIdx] == 1 ? 0 : destination);
  if (IsNowKyotenMap(game)) app.scr_hensu[var::kHomeBaseOpen] = 1;
  // These settings replace the effect and wait phase that RequestWarp chose, so they must stay
  // below it.
  if (IsNowDungeonMap(game)) {
    app.scr_hensu[var::kLabyrinthOpen] = 1;
    app.map_effect_mode = map_effect::kNone;
    app.isWarpInOff = true;
    app.efe_wait_pha = warp_transition::kIdle;
  }
  SetOutOnFoot(game, arrival.map);
}

// mapIdx is both the destination map and the row of world_point_table, so it must be valid for
// both. The values are cut to 16 bits.
void menu_warp_pin_point(gameSystem& game, int mapIdx, int mapX, int mapY, int ofsX, int ofsY,
                         int muki) {
  const auto narrow = [](int value) { return static_cast<int16_t>(value); };
  RequestWarp(
      game, {narrow(mapIdx), narrow(mapX), narrow(mapY), narrow(ofsX), narrow(ofsY), narrow(muki)},
      mapIdx);
  game.gameLibWork.scr_hensu[var::kHomeBaseOpen] = 0;
  game.gameLibWork.isKyotenMenuOpen = false;
  SetOutOnFoot(game, mapIdx);
}

// A row is a destination, its substitute, and triples of a variable and the range it must lie in.
int RuraMapChgChk(gameSystem& game, int jumpMap) {
  // Only the first row for a destination counts, as the break shows. Any one triple is enough, and
  // its upper bound is excluded: a range of 3 to 7 accepts 3, 4, 5 and 6. An incomplete triple at
  // the end is ignored.
  for (const List<int16_t> row : rura_seigen_tbl) {
    if (row[0] != jumpMap) continue;
    for (size_t i = 2; i + 2 < row.size(); i += 3) {
      const int value = game.gameLibWork.scr_hensu[row[i]];
      if (value >= row[i + 1] && value < row[i + 2]) return row[1];
    }
    break;
  }
  return -1;
}

int DungeonStartWarpTblChk(gameSystem& game, int mapID) {
  return LastHoldingRule(game.gameLibWork, GDAT::dungeonStartWarpJyoukenTbl, mapID);
}

// Takes the map being left, whereas the start check takes the map being entered.
int DungeonClearWarpTblChk(gameSystem& game, int mapID) {
  return LastHoldingRule(game.gameLibWork, GDAT::dungeonClearWarpJyoukenTbl, mapID);
}

bool IsOpenWarpPoint(gameSystem& game, int mapID) {
  // Points are stored one bit up: point 0 is bit 1 and point 3 is bit 4.
  return sint_bit_get(game.gameLibWork.scr_hensu, var::kWorldPoints, kWorldPointElements,
                      mapID + 1) != 0;
}

// One boost opens every point above 3 except 17, whatever the story has reached; GetWarpList
// accepts either this or the story's bit.
bool IsDungeonOpenFlag(gameSystem& game, int mapID) {
  return GetHimituValue(game, boost::kOpenLabyrinths) > 0 && mapID > warp_point::kBeginnerCave &&
         mapID != kUnusedPoint;
}

bool IsShowWorldMapPoint(gameSystem& game, int pointID) {
  const WorldPoint& point = world_point_table[pointID];
  // A negative coordinate keeps a point off the map even when it is open.
  return point.x >= 0 && point.y >= 0 && IsOpenWarpPoint(game, pointID);
}

int GetWarpIcon(gameSystem& game, int mapID) {
  if (mapID != warp_point::kFirstBase && mapID != warp_point::kLaterBase)
    return map_button_icon_tbl[mapID];
  // Both bases share one icon chosen by progress, whichever was asked for: at 9 it is the first
  // base's, at 10 the later one's.
  const bool moved = game.gameLibWork.scr_hensu[var::kStoryProgress3] >= kLaterBaseIconFrom;
  return map_button_icon_tbl[moved ? warp_point::kLaterBase : warp_point::kFirstBase];
}

std::u16string GetWarpName(gameSystem& /*game*/, int mapID) {
  // An index out of range gives empty text here, while GetWarpIcon reads its table unchecked.
  return mapID >= 0 && mapID < std::ssize(GDAT::mini_map_str)
             ? std::u16string(GDAT::mini_map_str[mapID])
             : u"";
}

bool IsNextMap(gameSystem& game, int mapID) {
  // The table's first entry is the number of the script variable that holds the destination, not
  // the destination itself.
  return game.gameLibWork.scr_hensu[mokutekiChkHensuuTbl[0]] == mapID;
}

bool IsEasyMode(gameSystem& game) { return game.gameLibWork.scr_flg[flag::kDifficulty] == 0; }

bool CanMapWarp(gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kMapChangeForbidden] == 0;
}

}  // namespace cathedrion
