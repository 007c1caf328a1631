/*
 * Carries play from a map change through loading to the field, into battle and back. StepMapChange
 * frees pictures, asks for the map's resources and stores the loading phase; StepMapLoading polls
 * that task until EnterField can store the field phase. StepField then lets either the route and
 * the script or the message history act before it paints. The battle set-up and the battle exit
 * are chains that can be entered at any stage and run on to their end within one call. They share
 * their state through `gameLibWork`, with `gamPha` as the stored place in the chain.
 */
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/outcome/game_over.h"
#include "battle/flow/phases.h"
#include "battle/stage/model_slots.h"
#include "data/startup_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "economy/currencies.h"
#include "effects/image_effects.h"
#include "effects/transitions.h"
#include "engine/graphics/camera.h"
#include "engine/system/screen.h"
#include "field/characters/record.h"
#include "field/map/field_frame.h"
#include "field/map/map_info.h"
#include "field/route/route_following.h"
#include "labyrinth/run/state_machine.h"
#include "menus/home/top_menu.h"
#include "menus/menu_layers.h"
#include "platform/input/keys.h"
#include "platform/input/special_pads.h"
#include "platform/sound/sound_requests.h"
#include "script/messages/game_calls.h"
#include "script/messages/message_window.h"
#include "shell/bootstrap.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/logical_screen.h"
#include "shell/phase_machine.h"
#include "shell/phases/steps.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

constexpr int kMapLayer = 1;
constexpr int kCameraResetFrames = 5;
constexpr int kMapLoaded = 16;            // in flag::kMapLoadState
constexpr int kOpeningTransitionDue = 2;  // in `efe_wait_pha`
constexpr std::array kMapImageSlots = {image_slot::kMapTiles,     image_slot::kMapTiles + 1,
                                       image_slot::kMapTiles + 2, image_slot::kMiniMap,
                                       image_slot::kTownObjects,  image_slot::kClouds};

// Runs at the map change and again on each loading step, so the reset count stands at 5 again when
// loading hands over to the field.
void ResetMapZoom(gameSystem& game) {
  game.layer_zoom[kMapLayer] = GetMapCameraZoom(game);
  cameraReset(game);
  game.camResetCount = kCameraResetFrames;
}

void ApplyQualityChange(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Taking the flag down while reading it applies a requested change once, not on each map change
  // that follows.
  if (!std::exchange(app.qualityLevelSetFlg, false)) return;
  engine::SetQualityLevel(app.sys_save[sys::kQuality]);
  CHK_GSYS::ScreenResolutionReset();
  ImageEffectRset(game);
  game.scr_zoom = Wk.qualityLevel == quality_level::kSpeed;
}

void DropRoute(gameSystem& game) {
  route_ctrl_init(game, 1);
  game.zoom_tx = game.zoom_ty = -1;
}

void ReopenMenus(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The suppression has to clear the open marks before the two tests below, or the menus that it
  // holds back would come up again.
  if (app.scr_hensu[var::kHomeBaseSuppressed] != 0) {
    app.scr_hensu[var::kHomeBaseOpen] = 0;
    app.scr_hensu[var::kLabyrinthOpen] = 0;
    app.isKyotenMenuOpen = false;
  }
  if (app.isKyotenMenuOpen) KyotenMenuInit(game, false, false);
  if (app.scr_hensu[var::kLabyrinthOpen] != 0) DungeonMenuInit(game, false);
}

void EnterField(gameSystem& game) {
  auto& app = game.gameLibWork;
  DropRoute(game);
  app.gamPha = Phase::kField;
  app.scr_flg[flag::kMapLoadState] = kMapLoaded;
  app.scr_flg[flag::kScrollState] = 0;
  app.now_loading_type = 0;
  CelMoveCntSet(game);
  map_bgm_req_set(game);
  // The flag skips the menus for one entry. It is cleared on either path, so the next entry
  // reopens them as usual.
  if (!app.isKyotenInitThrough) ReopenMenus(game);
  app.isKyotenInitThrough = false;
  ClearAllKeys(game);
}

// An airship needs no route, so for this one step taps steer it straight.
void SteerAirshipStraight(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int vehicle = app.scr_flg[flag::kRide];
  const bool flying = vehicle == ride::kAirship || vehicle == ride::kAirship2;
  // -1 says that this step replaced nothing. When tap mode is swapped for simple tap, this field
  // keeps kTap, the value that the setting had before.
  game.back_sys_key_mode = -1;
  if (app.mnuFlg != 0 || !flying || app.sys_save[sys::kMoveKeyMode] != move_key_mode::kTap) return;
  game.back_sys_key_mode = move_key_mode::kTap;
  app.sys_save[sys::kMoveKeyMode] = move_key_mode::kSimpleTap;
}

bool IsPlayerFree(gameSystem& game) {
  return !Scr_lock_chk(game) && game.gameLibWork.scr_msg_wait == 0;
}

// Zero means no transition, and one that carries the ended bit no longer counts although its kind
// is still stored.
bool IsTransitionRunning(const GameLib& app) {
  return app.efe_draw_flg != 0 && !(app.efe_draw_flg & transition::kEnded);
}

// The route moves on only with no script lock or message wait, no running transition and no open
// menu. In any other case the route and the player's next position are initialised again on each
// step, so an old route does not go on once control returns.
void StepRoute(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsPlayerFree(game) && !IsTransitionRunning(app) && app.mnuFlg == 0) {
    route_ctrl_exec(game);
    if (app.sys_save[sys::kKeyCursor] == 0) app.key_pad_chg_draw = 1;
  } else {
    route_ctrl_init(game, 1);
    ply_next_pos_init(game);
  }
}

// Keeps the message as it stood while its history lies over it.
void HoldMessage(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.cptDrw |= app.menu_memo_jump ? GDAT::msgDrw[1] : app.msgFlg;
  // Without the ended bit a finished transition still compares by its kind: 2 with the bit set
  // becomes 2 and counts as covering.
  const int kind = app.efe_draw_flg & ~transition::kEnded;
  const bool covered =
      (kind >= 1 && kind <= 3) || app.tefe_lock_cnt < game.shared_data.effect_req_cnt;
  if (covered && !app.mov_next_flg) app.cptDrw &= ~(layer::kPortraits | layer::kMessageWindow);

  constexpr std::array kWaitsWithoutWindow = {3, 4, 8, 9};
  constexpr int kWaitForKey = 2;
  if (std::ranges::count(kWaitsWithoutWindow, app.scr_msg_wait) != 0) {
    cptDraw_clr(game, app.bup_not_clr);
  } else if (app.scr_msg_wait == kWaitForKey) {
    // The count is copied only while it is above zero. Held frames after the first find 0 here and
    // would otherwise overwrite the copy with it.
    if (app.uin_cnt > 0) app.uin_cnt_copy = app.uin_cnt;
    app.uin_cnt = 0;
  }
}

// A retry enters StepBattleSetUp one stage later, so these four fields are cleared for a new
// battle and keep their values for a retry.
void EnterBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.btl_mayose_next_btl_flg = 0;
  app.mayose_btl_num = 0;
  app.mayose_btl_chk_keep = 0;
  app.mayose_btl_retry_flg = 0;
  PhaBtlInit(game);
  DropRoute(game);
  ply_next_pos_init(game);
  MapNameReset(game);
}

void ChooseBattleQuality(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kBattleMakeParty;
  app.ply_fbx_load_idx = 0;
  // The two flags are opposites: `isBtlMarukage` is set exactly when real shadows are not drawn.
  app.isBtlMarukage = !IsRealShadowDraw(game);
  app.isBtlChrTextureLow = app.sys_save[sys::kQuality] == quality::kLow;
}

void ReturnFromBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The request goes out for each of the kMaxEnemies slots, whatever number of enemies the battle
  // had.
  if (app.map_op_del_flg) {
    for (int enemy = 0; enemy < kMaxEnemies; ++enemy)
      g3d_del_req(game, model_slot::kFirstEnemy + enemy);
  }
  // Both phase fields are set, so the stored earlier phase does not point back into the battle.
  app.gamPha = app.bk_gamPha = Phase::kField;
  game.shared_data.sys_window_flg &= ~sys_window::kBusy;
  app.isBtlHeaderNonDraw = false;
  key_buf_clear(game);
  BookPremiumCurrency(game);
}

}  // namespace

void StepMapChange(gameSystem& game) {
  auto& app = game.gameLibWork;
  ctl_img_free(game);
  BtlImageAndObjectInit(game, false);
  for (const int slot : kMapImageSlots) image_delete(game, slot, false);
  ApplyQualityChange(game);
  // Applies to a continued game without an entry fade; otherwise `worpWalk` and `efe_wait_pha`
  // keep what they held.
  if (app.continue_flg && app.scr_flg[flag::kMapEntryFade] == 0) {
    app.worpWalk = 0;
    app.efe_wait_pha = kOpeningTransitionDue;
  }

  app.draw_gage_len = 0;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.get_res_mode = loading_sequence::kMap;
  app.get_res_mode_idx = 0;
  app.gamPha = Phase::kMapLoading;
  app.niku_reset_cancel_flg = 0;
  app.game_load_flg = false;
  app.earaLordBackDraw = 0;
  game.shared_data.key_spr_not_draw = 0;
  game.res_unload_req_flg = true;
  ResetMapZoom(game);
  ClearAllKeys(game);
  FillScreenBlank(game);
  // StepMapLoading waits for this request to read kNone again, so it must be stored before the
  // first loading step looks at it.
  game.coroutine_make_flg = task_request::kMapResources;
}

void StepMapLoading(gameSystem& game) {
  auto& app = game.gameLibWork;
  ResetMapZoom(game);
  FillScreenBlank(game);
  if (app.scr_flg[flag::kLoadingStyle] == loading_style::kAnimated)
    draw_now_loading(game, app.sysTim, icade_col_par_get(game));
  // Finished progress is not enough by itself: a request that is still pending keeps the game in
  // loading, even if the progress field already reads finished.
  if (game.coroutine_pha == task_progress::kFinished &&
      game.coroutine_make_flg == task_request::kNone)
    EnterField(game);
  // This assigns the flags and so drops the other bits, while StepField only adds its own. A busy
  // bit set during play therefore stays until something clears it, as ReturnFromBattle does.
  game.shared_data.sys_window_flg = sys_window::kField;
}

void StepField(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.cameraClearSetFlg, false))
    game.gcamtblComp[kMapLayer]->clear_mode = engine::ClearMode::kSolidColor;
  // Comes ahead of the route and the script, so both see the move mode that holds for this step.
  SteerAirshipStraight(game);
  game.player_move_flg = 0;
  game.shared_data.sys_window_flg |= sys_window::kField;

  // While the history is open neither the route nor the script advances, but the map is still
  // painted underneath.
  if (app.rireki_disp_flg) {
    HoldMessage(game);
  } else {
    StepRoute(game);
    run_scr(game);
    // A save that was just loaded must not be drawn on the old map.
    if (std::exchange(app.game_load_flg, false)) return;
  }
  paint_scr(game);
  // The question is asked again because run_scr may have begun a lock or a wait since StepRoute
  // asked it.
  if (IsPlayerFree(game)) story_notify_ctrl(game);
  game_end_chk(game);
  CountHudIdleFrames(game);
}

// Starts at the stored phase and falls through the rest. From kBattleInitData, for example, it
// runs data, quality, party, enemies and PhaBtlInitData2, then the first battle step; a phase
// without a case of its own runs just the last two.
void StepBattleSetUp(gameSystem& game) {
  // clang-format off
  switch (game.gameLibWork.gamPha) {
    case Phase::kBattleInit:        EnterBattle(game);              [[fallthrough]];
    case Phase::kBattleRetry:       PhaBtlRetryInit(game);          [[fallthrough]];
    case Phase::kBattleInitImages:  PhaBtlInitImg(game);            [[fallthrough]];
    case Phase::kBattleInitData:    PhaBtlInitData(game);           [[fallthrough]];
    case Phase::kBattleInitQuality: ChooseBattleQuality(game);      [[fallthrough]];
    case Phase::kBattleMakeParty:   PhaBtlInitPlyMake(game, false); [[fallthrough]];
    case Phase::kBattleMakeEnemies: PhaBtlInitEmyMake(game, false); [[fallthrough]];
    default:                        PhaBtlInitData2(game);
  }
  // clang-format on
  StepBattle(game);
}

void StepBattle(gameSystem& game) {
  PhaBtlMain(game);
  story_notify_ctrl(game);
}

void StepGameOver(gameSystem& game) {
  if (game.gameLibWork.gamPha == Phase::kGameOverInit) PhaBtlGameOverInit(game);
  FillScreenBlack(game);
  PhaBtlGameOverCtrl(game);
}

void StepBattleExit(gameSystem& game) {
  // The phase is kept because the calls below may change it. Entering with kBattleEndInit runs all
  // three parts, with kBattleReturn only the return to the field, and with another phase the
  // control and the return.
  const Phase entry = game.gameLibWork.gamPha;
  if (entry == Phase::kBattleEndInit) PhaBtlEndInit(game);
  if (entry != Phase::kBattleReturn) PhaBtlEndCtrl(game);
  ReturnFromBattle(game);
}

}  // namespace cathedrion
