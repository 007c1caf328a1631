/*
 * Switches the game from the field to the labyrinth and back. DungeonMenuInit raises the labyrinth
 * layer, clears the work of the last visit, sets the stage and then either begins a new run or
 * takes up a resumed one, leaving in dungeonPha the step to start from. DungeonMenuEnd frees the
 * images, restores the field and clears the marks of the run. The two are a pair: the light's
 * settings kept on entry are put back on leaving, and kLabyrinthResumed, set by a new run, is
 * cleared there.
 */
#include <algorithm>

#include "battle/flow/battlers/scene.h"
#include "battle/stage/camera.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/object_requests.h"
#include "data/labyrinth_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "effects/image_effects.h"
#include "effects/queues.h"
#include "effects/transitions.h"
#include "engine/graphics/light.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "field/characters/facing.h"
#include "field/characters/saved_places.h"
#include "field/route/route_following.h"
#include "field/route/route_state.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/square_dissolve.h"
#include "labyrinth/result/records.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/state_machine.h"
#include "menus/driver.h"
#include "menus/home/warp_menu.h"
#include "menus/menu_layers.h"
#include "script/messages/message_reset.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/random.h"
#include "ui/menu_stack.h"

namespace cathedrion {

// Entering and leaving the labyrinth layer.
namespace {

constexpr int kLabyrinthSheet = 1;
constexpr int kFloorMapSheet = 4;
constexpr int kSetUpSheet = 5;

void RaiseLayer(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mnuFlg = layer::kLabyrinth;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  // DungeonMenuEnd turns this and kHomeBaseOpen back the other way.
  app.scr_hensu[var::kMenuReturn] = 1;
  app.scr_hensu[var::kHomeBaseOpen] = 0;
  app.isKyotenMenuOpen = false;
  draw_2d_req_init(game);
}

void KeepFieldPosition(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kSavedPlayerX] = app.gchr_object_x[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerY] = app.gchr_object_y[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerFacing] = app.gchr_muki[app.plyIdx];
  ply_next_pos_init(game);
  sp_chr_save(game, app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace]);
}

void ResetFieldPresentation(gameSystem& game) {
  auto& app = game.gameLibWork;
  MenuActTimeClear(game);
  app.subTabMoveXTime = app.subTabMoveYTime = app.subTabCloseTime = app.genCnt = 0;
  app.map_name_pha = 0;
  app.jidou_muki = facing::kNone;
  MapNameEffectClear(game);
  app.mini_map_alpha = 255;
  game.shared_data.key_spr_not_draw = 1;
  app.scr_msg_skip_disp_flg = false;
  app.scr_hensu[var::kMessageSkip] = 0;
  game.m_IsEnableScriptSkip = false;
  KyotenBupRelease(game);
  txt_spd_chg(game);
}

// Clears what an earlier visit left in memory. It has to run before isDungeonReStart is taken from
// kLabyrinthResumed and before RouteSetUp chooses a step, because it resets both that flag and
// dungeonPha.
void ResetRunWork(GameLib& app) {
  app.isDungeonReStart = app.isDungeonFastEvent = app.isScenarioMode = false;
  app.isChrMove = app.isChrRunSet = app.isKyouseiEnd = app.isDTicket = false;
  app.isBtlZenmetu = app.isBtlZenmetuDeath = app.isBtlRetire = app.isConfigEnd = false;
  app.isDungeonKyouseiEnd = app.isDungeonEndFlg = app.isBtlHousyuuGetPha = false;
  app.isBtlHeaderNonDraw = app.isSubTabDraw = app.battle_flg = app.isBtlBack = false;
  app.isKaisouChg = app.IsDeckSelectOK = app.isRareMasuPop = app.isKyuukeiAction = false;
  // Assigning through the base class resets the whole of that part at once, so a field added to
  // LabyrinthEventState needs no line of its own here.
  static_cast<LabyrinthEventState&>(app) = {};
  app.dungeonFastEventID = app.dTicketUseWait = app.btlChrHpDrawPos = 0;
  app.housyuuDeathTime = app.housyuuDeathTimeWait = app.housyuuEndWait = 0;
  app.deckIconAnime = app.bochiIconAnime = 0;
  app.dungeonPha = LabyrinthStep::kFloorMapLoad;
  app.dungeonNextPha = LabyrinthStep::kNone;
  app.ply_fbx_load_idx = app.selPieceY = 0;
}

void SetUpStage(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.d_light) {
    // The field's own values are kept for RestoreField. Running this twice without a restore in
    // between would keep ~0u and 1 instead, and the field's light would be lost.
    app.keepCullingMask = std::exchange(app.d_light->culling_mask, ~0u);
    app.keepIntensity = std::exchange(app.d_light->intensity, 1);
  }
  BtlCameraSet(game, 0);
  if (game.camPosTrans) {
    game.camPosTrans->local_position = game._cam;
    game.camPosTrans->local_rotation = game._rot;
  }
  BtlChrPosDatSet(game);
  for (const int chest : {0, 1}) {
    app.takaraTexColKeep[chest] = -1;
    BtlTakaraObjLoad(game, chest, 0);
  }
}

void BeginNewRun(gameSystem& game) {
  constexpr int kTowerBackgrounds = 8;
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  // From now on an entry counts as a resumed run, until DungeonMenuEnd clears the mark. The
  // present entry still counts as new, since DungeonMenuInit read the mark before calling this.
  vars[var::kLabyrinthOpen] = vars[var::kLabyrinthResumed] = 1;
  for (const int cleared :
       {var::kRewardChange, var::kSquareRounds, var::kSquareSteps, var::kFloorChangeHeal,
        var::kCardRemovals, var::kDeathTicketUsed, var::kRelicFloorCount, var::kWipeOutRelicUsed,
        var::kRareFloorRelicUsed}) {
    vars[cleared] = 0;
  }
  // The use marks of the three relics that act once in a run.
  for (const int relic : {132, 134, 139}) vars[var::kRunRelicStates + relic] = 0;
  // Full HP without the healing effect; the loop behind it runs over player_max, which must be set
  // by then.
  PlyChrHpAllHeal(game, 100, false);
  if (InTower(game)) vars[var::kBattleBackground] = srnd(game) % kTowerBackgrounds;
  vars[var::kMapModelChoice] = -1;
  app.fastFloorKakurituUpChkC = app.fastFloorKakurituUpChkH = {};
}

void DropFieldAssets(gameSystem& game) {
  using namespace image_slot;
  auto& app = game.gameLibWork;
  ctl_img_free(game);
  map_chr_img_free(game);
  for (const int slot : {kTownObjects, kClouds, kMapTiles, kMapTiles + 1, kMapTiles + 2,
                         kMapNormals + 1, kMapNormals + 2})
    image_delete(game, slot);
  ReleaseSquareFigure(game);
  PieceRareEfeAllDelete(game);
  BtlTransformChangeReqInit(game);
  draw_3d_req_init(game);
  keep_read_tex_name_reset(game);
  ClearGainRequests(game);
  app.btl_obj_ani_req = {};
  app.chr_ani_end_req.fill({-1, 0, 0});
  app.scr_hensu[var::kLabyrinthEntry] = 0;
  app.map_op_del_flg = true;
  game.res_unload_req_flg = true;
}

void DrawTowerThemes(gameSystem& game) {
  auto& vars = game.gameLibWork.scr_hensu;
  vars[var::kRunTheme] = srnd(game) % GDAT::kThemeCount;
  // Draws again until the two themes differ: if the first is 2 and the second comes out as 2, the
  // second is redrawn. This ends only because there is more than one theme.
  do {
    vars[var::kRunTheme2] = srnd(game) % GDAT::kThemeCount;
  } while (vars[var::kRunTheme2] == vars[var::kRunTheme]);
}

// Sets a new run's themes and leads to the screens that choose them; false when it has no set-up.
bool RouteSetUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int labyrinth = CurrentLabyrinth(game);
  const int own_theme = GDAT::dungeonData[labyrinth].theme;
  const bool has_karma = IsDungeonKarmaLVSet(game, labyrinth);
  const bool has_themes = GetDeckTypeMax(game) >= 2;
  // Written before the early return, so a labyrinth without set-up starts with its own theme and
  // with -1 for no second one.
  app.scr_hensu[var::kRunTheme] = own_theme;
  app.scr_hensu[var::kRunTheme2] = -1;
  if (InBeginnerLabyrinth(game) || (!has_karma && !has_themes && own_theme != GDAT::kAnyTheme))
    return false;

  LoadSystemSheet(game, kSetUpSheet);
  app.selectGrp = app.selectPos = app.selectPha = 0;
  app.scr_hensu[var::kRunTheme] = 0;
  if (has_karma) app.dungeonPha = LabyrinthStep::kKarmaOpen;
  if (IsRandomDeckDungeon(app.scr_hensu[var::kMap])) {
    DrawTowerThemes(game);
  } else if (has_themes) {
    // Replaces kKarmaOpen where both apply, so such a labyrinth opens with the themes. The tower
    // takes the branch above instead: its themes are drawn by lot, and the karma step stands if it
    // was set.
    app.dungeonPha = LabyrinthStep::kThemeOpen;
    app.IsDeckSelectOK = true;
    // With a fixed theme and no karma, the cursor and the run's theme both start on that theme
    // rather than on 0.
    if (!has_karma && own_theme != GDAT::kAnyTheme)
      app.selectPos = app.scr_hensu[var::kRunTheme] = own_theme;
  }
  efe_set(game, transition::kFadeIn, 30, 0, 0, 0);
  MapBloomOff(game, false);
  return true;
}

void RestoreField(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mnuFlg = 0;
  app.cptDrw &= ~layer::kFieldCursor;
  MapBloomOn(game, false);
  app.map_rewrite_flg = 1;
  game.shared_data.key_spr_not_draw = 0;
  app.sftKeyChg = soft_key_label::kMenu;
  app.sftKeyChg2 = soft_key_label::kMap;
  // Undoes SetUpStage under the same condition, so the kept values are read only if a light was
  // there.
  if (app.d_light) {
    app.d_light->culling_mask = app.keepCullingMask;
    app.d_light->intensity = app.keepIntensity;
  }
  app.ply_next_pos_wait = kTapPauseFrames;
}

}  // namespace

void DungeonMenuInit(gameSystem& game, bool posSave) {
  constexpr int kDefaultMap = 5;
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  RaiseLayer(game);
  if (posSave) KeepFieldPosition(game);
  // Needed before BeginNewRun, whose healing goes through the party up to this number.
  app.player_max = player_num_get(game);
  ResetFieldPresentation(game);
  ResetRunWork(app);
  SetUpStage(game);
  // Read after ResetRunWork, which clears the flag, and before BeginNewRun, which sets the
  // variable to 1; after either change of order a new run would be mistaken for a resumed one or
  // the reverse.
  app.isDungeonReStart = vars[var::kLabyrinthResumed] != 0;
  if (!app.isDungeonReStart) BeginNewRun(game);
  DropFieldAssets(game);

  // A map outside the labyrinth's range, both ends of which are allowed, is replaced by 5. This
  // comes before RouteSetUp, which looks at the map to tell whether the themes are drawn by lot.
  if (vars[var::kMap] < kFirstLabyrinthMap || vars[var::kMap] > kTowerMap)
    vars[var::kMap] = kDefaultMap;
  // A resumed run skips the set-up altogether, as its themes are already settled. When RouteSetUp
  // returns true the backdrop stays loaded for the screens that follow.
  if (app.isDungeonReStart || !RouteSetUp(game)) ReleaseMenuBackdrop(game);
  SheepCardImageLoad(game);
  LoadSystemSheet(game, kLabyrinthSheet);
  LoadSystemSheet(game, kFloorMapSheet);
  hihou_icon_list_init(game);

  // Columns count from 0, so one equal to kFloorColumns lies past the last. A run resumed there
  // has no square left to play and goes straight to kLeaving.
  app.isKyouseiEnd = app.isDungeonReStart && vars[var::kLabyrinthColumn] == kFloorColumns;
  if (app.isKyouseiEnd) app.dungeonPha = LabyrinthStep::kLeaving;
}

void DungeonMenuEnd(gameSystem& game, bool isWarp) {
  constexpr int kRunWorkSlot = 30;
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  // The same slots are deleted whichever way the run was entered, with or without set-up screens.
  for (const int slot :
       {image_slot::kSystem1, image_slot::kSystem5, image_slot::kSystem4, kRunWorkSlot})
    image_delete(game, slot);
  CardImageRelease(game);
  RestoreField(game);
  // With kLabyrinthResumed at 0, the next DungeonMenuInit begins a new run; the column goes back
  // to 0 as well, so the past-the-end test there cannot fire on an old value.
  vars[var::kMenuReturn] = vars[var::kLabyrinthResumed] = vars[var::kLabyrinthOpen] = 0;
  vars[var::kLabyrinthColumn] = 0;
  vars[var::kHomeBaseOpen] = 1;

  BtlImageAndObjectInit(game, false);
  BtlEndDataReset(game, field_reset::kAll);
  DEventImageClear(game);
  // Without a warp the player stays where the field left them, and neither the reward flag nor the
  // save flag is raised.
  if (isWarp) {
    menu_warp(game, vars[var::kStoryProgress] > kFirstChapterEnd ? 1 : 0, 1);
    game.game_housyuu_set = true;
    game.game_q_save_flg = true;
  }
  // Cleared last, so the calls above still run with the flags that tell how the run ended.
  app.isBtlZenmetu = app.isBtlZenmetuDeath = app.isDungeonKyouseiEnd = false;
}

// Also callable from outside, because the backdrop outlives DungeonMenuInit when set-up screens
// are shown.
void ReleaseMenuBackdrop(gameSystem& game) {
  image_delete(game, image_slot::kMenuBackdrop);
  image_delete(game, image_slot::kMenuBackdrop2);
}

}  // namespace cathedrion
