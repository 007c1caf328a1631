/*
 * Loads a map as a task that lets one frame pass and then does all the work in one go. Pictures
 * are loaded first and only for a map change; then come the characters, the script, the vehicle,
 * the tile tables, the views and the cover over the screen. Many steps read flags that a later
 * step clears, so their order matters. The stage is kept in `coroutine_pha`, which ends as
 * finished.
 */
#include "field/map/loading.h"
#include "field/map/cells.h"

#include "battle/flow/battlers/scene.h"
#include "data/shell_menu_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_tables.h"
#include "effects/image_effects.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "field/characters/creation.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/map/map_files.h"
#include "field/map/view.h"
#include "field/movement/special_floors.h"
#include "field/player/vehicles.h"
#include "field/scenery/top_objects.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/run/state_machine.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/script_store.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

constexpr int kAirshipHeight = 96;
constexpr int kNoAreaName = 999;
constexpr int kEntranceByPoint = 9999;              // as the map of a row of `map_escape_tbl`
constexpr int kIrisOnEntry = 2, kIrisOnLaunch = 3;  // in flag::kFirstStoryFlag
constexpr int kFirstMapVariable = 40, kBaitVariables = 2, kMapVariableEnd = 60;

void LoadTileFamily(gameSystem& game, int map, int place) {
  auto& app = game.gameLibWork;
  app.map_put_size_x = app.map_cel_line_x = CellsToCover(game.screen_width);
  app.map_put_size_y = CellsToCover(game.screen_height);
  app.map_cel_size = kCellSize;
  // The mini map covers 48 cells each way on maps numbered above the world map, and 24 otherwise.
  app.mini_map_put_size_x = app.mini_map_put_size_y = map > kWorldMap ? 48 : 24;
  mov_yuka_chk_init(game);
  app.enco_chk_flg = 0;
  gctrl_map_png_set(game, map, place);
  map_emy_tbl_get(game, map, place);
  // Remembered so that the next change can tell whether it stays within the same map and place.
  app.fldNum = map;
  app.plaNum = place;
  BtlEndDataReset(game, 2);
}

void LoadPicturesForMapChange(gameSystem& game, int map, int place) {
  auto& app = game.gameLibWork;
  if (app.fldNum != map || app.plaNum != place) return LoadTileFamily(game, map, place);
  // Leaving the map has released its sheets, even for a warp that leads back to it.
  if (game.shared_data.all_img[image_slot::kMapTiles] == -1) LoadMapPictures(game, map, place);
  if (!app.map_op_del_flg) return;
  BtlEndDataReset(game, 0);
  PieceRareEfeAllDelete(game);
  TBoxOpenEfeDelete(game);
}

void OpenIris(gameSystem& game) {
  OpenIrisAfterWarp(game);
  game.gameLibWork.scr_flg[flag::kFirstStoryFlag] = 0;
}

// The height offsets are cleared first, so they are 0 on any map above `kWorldMap`. A launch is
// used up here: its flag is cleared and the ride is set, which the test further down then picks
// up.
void BoardVehicle(gameSystem& game, int map) {
  auto& app = game.gameLibWork;
  app.air_ship_ofy = 0;
  app.air_ship_addy = 0;
  if (map > kWorldMap) return;
  if (app.scr_flg[flag::kAirshipLaunch] != 0) {
    app.air_ship_ofy = kAirshipHeight;
    app.scr_flg[flag::kAirshipLaunch] = 0;
    app.scr_flg[flag::kRide] = airship_typ_get();
    // Clearing `flag::kFairiesShown` also keeps the followers from being drawn.
    app.scr_flg[flag::kAirshipPresent] = app.scr_flg[flag::kFairiesShown] = 0;
    // `OpenIris` clears the flag, so `CoverScreenForEntry` does not open the iris again later in
    // the same load.
    if (app.scr_flg[flag::kFirstStoryFlag] == kIrisOnLaunch) OpenIris(game);
  }
  const int vehicle = app.scr_flg[flag::kRide];
  // A range test, so it relies on the ride values from `kAirship` to `kMount` lying next to each
  // other.
  if (vehicle >= ride::kAirship && vehicle <= ride::kMount) {
    world_flg_ride_map_set(game, ride::kAirship, 0);
    app.air_ship_ofy = kAirshipHeight;
  } else if (vehicle == ride::kShip) {
    world_flg_ride_map_set(game, ride::kShip, 0);
  }
}

void ResumeSavedMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int vehicle = app.scr_flg[flag::kRide];
  if (vehicle == ride::kAirship || vehicle == ride::kAirship2) app.air_ship_ofy = kAirshipHeight;
  // This has to be read before `CoverScreenForEntry`, which resets the flag to 0.
  if (app.scr_flg[flag::kMapEntryFade] != 0) app.map_name_cancel = 1;
  if (app.scr_hensu[var::kMapLoadWork] == 0 && app.scr_hensu[var::kMapWork] == 0 &&
      app.scr_hensu[var::kMapWork3] <= 3) {
    // Gives a number from 1 to 4, so the variable is no longer 0 and a value already chosen is
    // kept: a draw of 7 leaves 3 and becomes 4.
    app.scr_hensu[var::kMapLoadWork] = srnd(game) % 4 + 1;
  }
}

void ForgetLastMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Clears variables 40 to 59, or 42 to 59 when the first two are to survive this change.
  // `FinishLoading` resets that request, so it holds for one load.
  const int first = kFirstMapVariable + (app.niku_reset_cancel_flg != 0 ? kBaitVariables : 0);
  for (int variable = first; variable < kMapVariableEnd; ++variable) app.scr_hensu[variable] = 0;
  app.encounter_init_flg = 1;
  sp_chr_init(game);
}

void ResetFieldControls(GameLib& app, int map) {
  app.scr_hensu[var::kFieldWork] = 0;
  app.mnuFlg = 0;
  app.selMnu = 0;
  app.map_rewrite_flg = 1;
  app.joy_wait = 8;
  app.map_effect_mode = map_effect::kNone;
  app.null_parts_map_num = map;
  // `mapNum` already holds the new map at this point, so both numbers are equal after a load.
  app.OldmapNum = app.mapNum;
}

// The limits are in pixels, the map size in cells, hence the factor.
void ScrollOverWholeMap(GameLib& app) {
  app.scr_min_x = app.scr_min_y = 0;
  app.scr_max_x = app.map_size_x * kCellSize;
  app.scr_max_y = app.map_size_y * kCellSize;
}

void SetUpViews(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int views = LastView(game) + 1;
  const int width = game.screen_width / views;
  // Rounded up so that the views together leave no column uncovered: 21 columns in two views give
  // 11 each.
  const int columns = (CellsToCover(game.screen_width) + views - 1) / views;
  v2_scr_cnt_set(game, LastView(game));
  for (int view = 0; view < views; ++view) {
    // A single view follows the lead character named by the script variable, while in a split
    // screen view 0 follows character 0 and view 1 character 1.
    const int followed = views == 1 ? app.scr_hensu[var::kLeadCharacter] : view;
    gctrl_v2_scr_data_set(game, view, followed, view * width, 0, columns,
                          CellsToCover(game.screen_height), width, game.screen_height);
    gctrl_v2_scr_stop_set(game, view, 0, 0, app.map_size_x * kCellSize, app.map_size_y * kCellSize);
  }
  gctrl_v2_scr_push(game, 0);
}

void CoverScreenForEntry(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The fade is taken out, so it covers one entry. No cover and black are kept as they are, and
  // any other value becomes white.
  const int fade = std::exchange(app.scr_flg[flag::kMapEntryFade], 0);
  app.scr_flg[flag::kScreenCover] =
      fade == screen_cover::kNone || fade == screen_cover::kBlack ? fade : screen_cover::kWhite;
  MapNameEffectClear(game);
  if (app.scr_flg[flag::kFirstStoryFlag] >= kIrisOnEntry) OpenIris(game);
}

// Drops the pending warp unless the map name leads to a row whose map is `kEntranceByPoint`. Names
// count from 1, so name 1 is row 0, and the range is checked before the table is read.
// `kNoAreaName` leaves the warp as it is.
void ForgetWorldPoint(GameLib& app) {
  const int name = app.scr_hensu[var::kMapName];
  if (name == kNoAreaName) return;
  const bool by_point = name >= 1 && name <= std::ssize(map_escape_tbl) &&
                        map_escape_tbl[name - 1].map == kEntranceByPoint;
  if (!by_point) app.scr_hensu[var::kPendingWarp] = 0;
}

void FinishLoading(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_btl_field = -1;
  app.niku_reset_cancel_flg = 0;
  cock_half_wait_init(game);
  map_top_obj_init(game);
  game.coroutine_pha = task_progress::kFinished;
  game.res_unload_req_flg = 1;
  for (const int variable : {var::kMapWork, var::kMapWork2}) {
    if (app.scr_hensu[variable] < 0) app.scr_hensu[variable] = 0;
  }
  ImageEffectRset(game);
  // The request is cleared as it is read, so the character images are checked once.
  if (std::exchange(app.isDungeonEndImageReset, false)) map_chr_img_load_chk(game);
}

void LoadMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int map = app.scr_hensu[var::kMap];
  // The place is the low four bits, so 0x13 gives place 3.
  const int place = app.scr_hensu[var::kPlace] & 0xF;
  // The stage must be tested before the next statement overwrites it. A load in any other stage
  // keeps the pictures that are there.
  if (game.coroutine_pha == task_progress::kMapChange) LoadPicturesForMapChange(game, map, place);
  game.coroutine_pha = task_progress::kAfterMapChange;
  app.mapParticleManager.AllDelete();
  app.mapNum = MapCode(map, place);
  gctrl_gchr_init(game);
  gchr_init(game);
  LoadMapScript(game);
  effect_work_init(game);
  // Comes before `ResumeSavedMap`, which reads the ride that a launch may set here.
  BoardVehicle(game, map);
  if (app.continue_flg) {
    ResumeSavedMap(game);
  } else {
    ForgetLastMap(game);
  }
  ResetFieldControls(app, map);

  gctrl_map_ptn_tbl_get(game, map, place);
  map_ex_ptn_tbl_get(game, map, place);
  ScrollOverWholeMap(app);
  SetUpViews(game);
  gctrl_map_height_get(game, map, place);
  gctrl_map_stop_get(game, map, place);
  gctrl_map_worp_get(game, map, place);
  CoverScreenForEntry(game);
  ForgetWorldPoint(app);
  FinishLoading(game);
}

}  // namespace

// The task keeps a reference to `game`, which must outlive it. After the one suspension `LoadMap`
// runs through without giving up the frame.
engine::Task coroutine_map_res_read(gameSystem& game) {
  co_await engine::NextFrame{};
  LoadMap(game);
}

}  // namespace cathedrion
