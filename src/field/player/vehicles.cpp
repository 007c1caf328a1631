/*
 * Moves the player between walking and riding on the world map, and carries the airship through
 * centring, lift-off and landing. Boarding and landing requests only set up state, a climb per
 * frame in `air_ship_addy` and a goal in `air_ship_obj_x` and `air_ship_obj_y`, which StepAirship
 * works off frame by frame. A landing place is tested when the landing is asked for and again when
 * the height reaches 0. The place of a parked ship or airship is kept in the character slot, the
 * script variables and the ride marks, which have to agree.
 */
#include "field/player/vehicles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/player/directions.h"
#include "field/player/step.h"
#include "field/player/talk_checks.h"
#include "platform/sound/sound_requests.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kAirshipClimb = 6;  // pixels a frame
// A multiple of kAirshipClimb: a lift-off from 0 takes 96 / 6 = 16 frames.
constexpr int kCruisingHeight = 96;

// Modes of `airship_oriru_chk`.
enum LandingTest { kWhereItIs, kTrialPlace, kUnderCentre };

// The mount counts as a ship here, so GetOffShipCtrl leads to LeaveShip for both, and that
// function tells them apart.
bool RidesShip(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.scr_flg[flag::kRide] == ride::kShip || app.scr_flg[flag::kRide] == ride::kMount;
}

// Both the cell under the airship's centre and its exact position, which may straddle cells, have
// to pass.
bool CanLandAirship(gameSystem& game) {
  return airship_oriru_chk(game, kUnderCentre) && airship_oriru_chk(game, kWhereItIs);
}

// A position already on a corner comes back unchanged, which airship_ori_pos_hosei uses to see
// whether the airship is aligned.
Pos2Int CellCornerOf(Pos2Int pixel) { return pixel / kCellSize * kCellSize; }

// An extra tile takes the place of the base tile: with one, only table rows of layer 1 are
// compared, otherwise only those of layer 0. Both ends of a row's range count.
bool IsLandingGround(gameSystem& game, Pos2Int cell) {
  auto& app = game.gameLibWork;
  const int extra = getMapExData(game, cell.x, cell.y);
  const int layer = extra != kNoTile;
  const int part = layer ? extra : app.map_data_put[cell.x][cell.y];
  return std::ranges::any_of(airship_trw_ptn_tbl, [&](const TileRange& row) {
    return row.layer == layer && part >= row.first && part <= row.last;
  });
}

// The mount shares the ship's button. With nobody in front (-1) the airship is still offered where
// airship_noru_chk allows it; another character in front gives no button.
int ButtonOnFoot(gameSystem& game, int ahead) {
  if (ahead == vehicle_slot::kShip || ahead == vehicle_slot::kMount) return vehicle_button::kShip;
  return ahead == vehicle_slot::kAirship || (ahead == -1 && airship_noru_chk(game))
             ? vehicle_button::kAirship
             : vehicle_button::kNone;
}

// `slot` and `kind` number the same vehicle differently: the airship is slot 2 but kind 1.
void ParkAtPlayer(gameSystem& game, int slot, int kind) {
  auto& app = game.gameLibWork;
  const Pos2Int at = PositionOf(game, app.plyIdx);
  StandAt(game, slot, at);
  world_ride_pos_set(game, kind, vehicle_mark::kX, at.x);
  world_ride_pos_set(game, kind, vehicle_mark::kY, at.y);
}

void BoardVehicle(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const int ahead = talk_chk(game, num, app.gchr_x[num], app.gchr_y[num], app.gchr_move_muki[num],
                             talk_mode::kBoarding);
  // Set before the tests, so it takes effect even when nothing is boarded. A ship in front fails
  // the next test and is not boarded here.
  app.mini_map_draw_time = 20;
  if ((ahead != vehicle_slot::kMount && ahead != vehicle_slot::kAirship) ||
      !world_flg_ride_map_get(game, ahead)) {
    return;
  }
  StartCommonEvent(
      game, ahead == vehicle_slot::kMount ? event_kind::kBoardMount : event_kind::kBoardAirship);
  // Starts the lift-off at height 0. The mount gets the same values, and StepAirship does not ask
  // what is ridden.
  app.air_ship_ofy = 0;
  app.air_ship_addy = kAirshipClimb;
  app.jidou_muki = facing::kNone;
  if (ahead == vehicle_slot::kAirship) CelMoveCntSet(game, true);
}

void StartLanding(gameSystem& game) {
  auto& app = game.gameLibWork;
  // May set a goal; StepAirship then centres the airship first and lowers it once both goals are
  // 0.
  airship_ori_pos_hosei(game);
  app.air_ship_addy = -kAirshipClimb;
  app.jidou_muki = facing::kNone;
  app.mini_map_draw_time = 20;
}

void LeaveShip(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.jidou_muki = facing::kNone;
  // The mount stops here: its automatic walking is cleared, but no event starts and nothing is
  // parked.
  if (app.scr_flg[flag::kRide] != ride::kShip) return;
  StartCommonEvent(game, event_kind::kLeaveShip);
  app.scr_hensu[var::kShipX] = app.gchr_x[app.plyIdx];
  app.scr_hensu[var::kShipY] = app.gchr_y[app.plyIdx];
  ParkAtPlayer(game, vehicle_slot::kShip, vehicle::kShip);
  app.mini_map_draw_time = 10;
}

// One step towards a goal, which is cleared once reached.
void CentreAirship(gameSystem& game, int16_t& position, int16_t& goal, int onwards) {
  auto& app = game.gameLibWork;
  // 0 stands for no goal, which is why a goal that has been reached is set back to 0 below.
  if (goal == 0) return;
  if (goal != position)
    app.gchr_muki[app.plyIdx] = goal > position ? onwards : facing::Opposite(onwards);
  position += ply_mov_add_get(goal - position, WalkStep(game));
  if (position == goal) goal = 0;
  // `position` refers to the player's own coordinate, so the target and the fine position have to
  // follow it or they would keep the old place.
  SetTarget(game, app.plyIdx, PositionOf(game, app.plyIdx));
  SyncFinePosition(game, app.plyIdx);
}

void TouchDown(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Repeats the test at height 0, because a character may have moved there during the descent. If
  // it fails, the airship climbs back to cruising height.
  if (!airship_oriru_chk(game, kWhereItIs)) {
    app.air_ship_addy = kAirshipClimb;
    return;
  }
  app.air_ship_addy = 0;
  StartCommonEvent(game, event_kind::kAirshipLanded);
  app.scr_hensu[var::kAirshipX] = app.gchr_x[app.plyIdx];
  app.scr_hensu[var::kAirshipY] = app.gchr_y[app.plyIdx];
  ParkAtPlayer(game, vehicle_slot::kAirship, vehicle::kAirship);
  map_bgm_req_set(game);
  // Takes back what BoardVehicle switched on for the airship.
  CelMoveCntSet(game, false);
}

}  // namespace

// Off the world map, or when riding without a place to get off, the button stays as
// ship_btn_ctrl_init leaves it. Getting off uses the same tests as GetOffShipCtrl, so button and
// action agree.
void ship_btn_ctrl(gameSystem& game, int tid) {
  auto& app = game.gameLibWork;
  ship_btn_ctrl_init(game);
  if (!IsOnWorldMap(game)) return;
  if (!IsRiding(game)) {
    app.ship_btn_ctrl_typ = ButtonOnFoot(game, tid);
  } else if (RidesAirship(game) ? CanLandAirship(game) : RidesShip(game) && ship_oriru_chk(game)) {
    app.ship_btn_ctrl_typ = vehicle_button::kGetOff;
  }
}

// The steps are not alternatives: each test sees the riding state that the step before has left.
void GetOffShipCtrl(gameSystem& game) {
  if (!IsRiding(game)) BoardVehicle(game);
  if (RidesAirship(game) && CanLandAirship(game)) StartLanding(game);
  if (RidesShip(game) && ship_oriru_chk(game)) LeaveShip(game);
}

bool StepAirship(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  // No climb and no goal on either axis means that nothing is under way, and the soft key labels
  // stay untouched.
  if (app.air_ship_addy == 0 && app.air_ship_obj_x == 0 && app.air_ship_obj_y == 0) return false;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  CentreAirship(game, app.gchr_x[num], app.air_ship_obj_x, facing::kRight);
  CentreAirship(game, app.gchr_y[num], app.air_ship_obj_y, facing::kDown);
  // The height waits until both axes are centred. The frame that reaches the last goal already
  // changes the height.
  if (app.air_ship_obj_x != 0 || app.air_ship_obj_y != 0) return true;

  // The clamp makes both end tests below exact: sinking from 96 by 6 arrives at 0 in the 16th
  // frame.
  app.air_ship_ofy = std::clamp(app.air_ship_ofy + app.air_ship_addy, 0, kCruisingHeight);
  if (app.air_ship_ofy == kCruisingHeight) app.air_ship_addy = 0;
  if (app.air_ship_ofy == 0) TouchDown(game);
  return true;
}

int ship_oriru_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kReef = 59, kRailing = 41;
  const int num = app.plyIdx;
  const Pos2Int at = CellInFront(PositionOf(game, num), app.gchr_muki[num]);
  // Raised just for the next call and lowered before the early return, so that later checks do not
  // see it.
  app.ship_chk_cancel = 1;
  const bool fits = land_hit_chk(game, num, at.x, at.y);
  app.ship_chk_cancel = 0;
  if (!fits) return 0;

  const int other = chr_idx_search(game, num, at.x, at.y, search_mode::kUpwards);
  // Two kinds of character do not block the way: air triggers and those with the airship's
  // picture.
  if (other >= 0 && app.gchr_char_type[other] != char_type::kAirTrigger &&
      app.gchr_image_num[other] != chr_picture::kAirship)
    return 0;
  const auto [mx, my] = at / kCellSize;
  // Ground that passed the hit test is still refused if its tile is one of these two.
  return app.map_data_put[mx][my] != kReef && app.map_ex2_data[mx][my] != kRailing;
}

// Modes kWhereItIs and kTrialPlace test the same point, the player's present position;
// kUnderCentre takes the corner of the cell under the centre instead.
int airship_oriru_chk(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const Pos2Int at =
      mode == kUnderCentre ? CellCornerOf(CentreOf(game, num)) : PositionOf(game, num);
  // The tests run with the player marked as on foot. The old value has to be put back before any
  // return, or the player would stop riding.
  const int ridden = std::exchange(app.scr_flg[flag::kRide], ride::kOnFoot);
  const bool free =
      land_hit_chk(game, num, at.x, at.y) && chr_hit_chk2(game, num, at.x, at.y) == -1 &&
      talk_chk(game, num, at.x, at.y, app.gchr_move_muki[num], talk_mode::kContact) == -1;
  app.scr_flg[flag::kRide] = ridden;
  return free && IsLandingGround(game, at / kCellSize);
}

// Uses the landing test for calling too, so the airship can come only where it could also set
// down.
int airship_noru_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kAirshipWon = 140;
  return app.scr_hensu[var::kStoryProgress4] >= kAirshipWon && IsOnWorldMap(game) &&
         !IsRiding(game) && CanLandAirship(game);
}

void airship_ori_pos_hosei(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const Pos2Int at = PositionOf(game, num);
  const auto aim = [&](Pos2Int goal) {
    app.air_ship_obj_x = goal.x;
    app.air_ship_obj_y = goal.y;
  };
  // An answer of 1 or more sends the airship straight to the cell under its centre, without trying
  // the corners.
  if (talk_chk(game, num, at.x, at.y, app.gchr_move_muki[num], search_mode::kNoWarps) >= 1)
    return aim(CellCornerOf(CentreOf(game, num)));
  // No goal is set when the place is free already or the airship is aligned to a cell.
  if (airship_oriru_chk(game, kTrialPlace) || at == CellCornerOf(at)) return;

  for (int corner = 0; corner < 4; ++corner) {
    // airship_oriru_chk reads the player's position, so the player is put on each candidate cell
    // in turn. The first that passes becomes the goal.
    SetPlace(game, num, CellCornerOf(CornerOf(at, {kCellSize, kCellSize}, corner)));
    if (!airship_oriru_chk(game, kTrialPlace)) continue;
    aim(PositionOf(game, num));
    break;
  }
  // Undoes the trial moves after success and failure alike. When no corner passes there is no new
  // goal, and TouchDown has the last word.
  SetPlace(game, num, at);
}

// High begins at 96 / 2 = 48 pixels, the 8th frame of a lift-off.
bool airship_top_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return num == app.plyIdx && RidesAirship(game) && app.air_ship_ofy >= kCruisingHeight / 2;
}

// Compares with the place recorded in the script variables, not with the character slot. Diagonal
// neighbours count, as each axis may differ by up to one cell.
int IsAirShipRinsetu(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  return app.scr_flg[flag::kAirshipPresent] &&
         std::abs(app.scr_hensu[var::kAirshipX] - app.gchr_x[num]) <= kCellSize &&
         std::abs(app.scr_hensu[var::kAirshipY] - app.gchr_y[num]) <= kCellSize;
}

// `worp_hit_idx` stays from an earlier hit, so it is checked against the present number of areas
// before it is used as an index.
bool isAirShipWorpType(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.worp_chr_idx != -1 && app.worp_hit_idx >= 0 && app.worp_hit_idx < app.worp_chr_cnt &&
         app.worp_type[app.worp_hit_idx] == 1;
}

// Sets only the hit flag; isAirShipWorp2Char reads the other one.
void setAirShipWorp2Char(gameSystem& game) { game.hitAirShipWorp2Char = true; }

bool isAirShipWorp2Char(gameSystem& game) { return game.statAirShipWorp2Char; }

void clearAirShipWorp2Char(gameSystem& game) {
  game.hitAirShipWorp2Char = game.statAirShipWorp2Char = false;
}

void changeCharAirShipWorp2Char(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.air_ship_ofy = app.air_ship_addy = 0;
  app.scr_flg[flag::kVehicle2Facing] = facing::kDown;
  app.scr_flg[flag::kAirshipPresent] = 1;
  // A map outside the table, or with an x of -1 in it, keeps the coordinates recorded before, and
  // those go into the ride marks below.
  if (const int map = app.scr_hensu[var::kMap];
      map >= 0 && map < kMapCount && air_ship_worp_pos_tbl[map].x != -1) {
    app.scr_hensu[var::kAirshipX] = air_ship_worp_pos_tbl[map].x * kCellSize;
    app.scr_hensu[var::kAirshipY] = air_ship_worp_pos_tbl[map].y * kCellSize;
  }
  world_flg_ride_map_set(game, vehicle_slot::kAirship, 1);
  world_ride_pos_set(game, vehicle::kAirship, vehicle_mark::kX, app.scr_hensu[var::kAirshipX]);
  world_ride_pos_set(game, vehicle::kAirship, vehicle_mark::kY, app.scr_hensu[var::kAirshipY]);
  world_ride_pos_set(game, vehicle::kAirship, vehicle_mark::kFacing, facing::kDown);
  // Has to come before `kRide` is reset below, since the test reads it.
  if (RidesAirship(game) || app.scr_flg[flag::kRide] == ride::kMount) {
    fairy_init(game);
    if (app.scr_hensu[var::kFormation + 1] >= 0) app.scr_flg[flag::kFairiesShown] = 1;
  }
  app.scr_flg[flag::kRide] = ride::kOnFoot;
}

// The base tile has to be water and the extra tile must not cover it: base 150 with extra 20 is
// not sea, with extra 30 it is. Cells off the map give 0 before any lookup.
int IsSeaParts(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  if (!IsCellOnMap(game, x, y)) return 0;
  const int base = app.map_data_put[x][y], extra = getMapExData(game, x, y);
  const auto in = [](int part, int first, int last) { return part >= first && part <= last; };
  const bool water =
      in(base, 145, 158) || in(base, 161, 163) || in(base, 171, 175) || base == 125 || base == 128;
  return water && !in(extra, 17, 22) && !in(extra, 52, 53) && !in(extra, 111, 112);
}

}  // namespace cathedrion
