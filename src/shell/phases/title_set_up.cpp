/*
 * Clears away the state of a game and puts the title on the screen. StepTitleSetUp starts the
 * daily bonus check and stays on a black screen until it is answered; then the Leave, Release and
 * End functions reset battle, labyrinth, field, menus, pictures and lights. It goes straight on to
 * StepTitleEntry, which picks the first menu choice, resets what the next game starts from and
 * stores the title phase. The entry finishes by drawing the title or, after a restart from an auto
 * save, by loading that save.
 */
#include "battle/flow/battlers/scene.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "economy/currencies.h"
#include "economy/daily_bonus.h"
#include "effects/image_effects.h"
#include "engine/graphics/light.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"
#include "field/map/entry_event.h"
#include "field/map/map_info.h"
#include "field/scenery/lights.h"
#include "field/scenery/map_effects.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/run/state_machine.h"
#include "platform/files/save_slots.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/bootstrap.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/main_component.h"
#include "shell/phases/steps.h"
#include "shell/title/title_picture.h"
#include "shell/title/title_screen.h"
#include "ui/field_hud.h"
#include "ui/menu_stack.h"

// The title can be reached from anywhere, so its set-up undoes whatever a game may have left.
namespace cathedrion {
namespace {

constexpr int kTitleKeyWait = 6;
constexpr std::array kShopImageSlots = {image_slot::kSystem5, image_slot::kSystem2};
constexpr std::array kPortraitImageSlots = {image_slot::kPortrait, image_slot::kPortrait + 1};

// `iphoneX` is worked out anew on each set-up, while the two flags joined with |= can only be
// raised here and keep a true that was set before.
void DetectNotch(gameSystem& game) {
  const auto is_model = [&](std::string_view part) {
    return game.modName.find(part) != game.modName.npos;
  };
  game.is701SH |= is_model("701SH");
  game.iphoneX = is_model("701SH") || is_model("OPPO A5 2020");
  game.kadomaruFlg |= game.iphoneX;
}

// The sound is enabled first, then the music and effect channels are stopped, so the title starts
// in silence.
void ResetSound(gameSystem& game) {
  game.snd_drv.snd_enable = 1;
  snd_stop(game, channel::kMusic);
  snd_stop(game, channel::kEffect);
}

void LeaveBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.ply_speed = 1;
  app.battle_flg = 0;
  app.battle_end_flg = 0;
  app.isBtlBack = false;
  app.isBtlMarukage = false;
  app.mayose_btl_num = 0;
  // Neither -1 can be a table index, so no battle field or escape position is carried over.
  app.keep_btl_field = -1;
  app.escapePosChgTblIdx = -1;
  game.isBtlDialog = false;
  game.game_btl_flg = false;
}

void LeaveLabyrinth(gameSystem& game) {
  auto& app = game.gameLibWork;
  // These four calls run only with `map_op_del_flg` set; the resets after them are made in any
  // case.
  if (app.map_op_del_flg) {
    BtlEndDataReset(game, 1);
    DungeonMenuEnd(game, false);
    PieceRareEfeAllDelete(game);
    TBoxOpenEfeDelete(game);
  }
  DEventImageClear(game);
  app.isScenarioMode = false;
  app.isDungeonEndImageReset = false;
  app.isKyuukeiAction = false;
  app.tansakuNameAnime = 0;
}

void LeaveField(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.fldNum = app.plaNum = -1;
  app.mini_map_draw_time = 0;
  app.mini_map_draw_wait = 0;
  // 255 is full opacity. A fade of the small map or of the code text that was cut short does not
  // carry over into the next game.
  app.mini_map_alpha = 255;
  app.eventShakeX = app.eventShakeY = 0;
  app.isWarpInOff = false;
  app.codeStringAlpha = 255;
  app.chr_draw_scale_half_flg = false;
  app.bk_layer_zoom = 0;
  app.suspendTime = app.startGameTime = 0;
  app.keep_data_chk_start = false;
  app.game_load_flg = false;
  app.clr_save_flg = 0;
  app.now_loading_type = 0;
  app.qualityLevelSetFlg = false;
  init_eve_field_map_tbl(game);
}

void LeaveMenus(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.menu_chart_mode = -1;
  app.msgIcon = -1;
  app.zoom_ofs = {};
  app.selectWait = 0;
  app.menuBackFadeTime = 0;
  app.sftKeyDelCnt = 0;
  app.soft_key_ret_hide = 0;
  app.selOpt = app.selOptSta = 0;
  app.menu_pos_add_x = app.menu_pos_spd_x = 0;
  app.shousaiDrawFlg = false;
  app.menuOpenFlg = false;
  app.isMenuKyouka = false;
  app.isGachaEvent = false;
  app.isKyotenMenuOpen = false;
  app.kakin_shop_flg = 0;
  app.kakin_jump_flg = 0;
  app.kakin_gatya_flg = 0;
  app.zukan_jump_flg = 0;
  app.review_flg = 0;
  MenuActTimeClear(game);
  menu_work_init(game);
}

void ReleaseGamePictures(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The shop pictures are deleted only if they had been read, and the mark is taken down with
  // them. The portrait slots below are deleted without such a test.
  if (std::exchange(app.kakin_img_read, false)) {
    for (const int slot : kShopImageSlots) image_delete(game, slot, false);
  }
  app.isSysLoad.fill(false);
  for (const int slot : kPortraitImageSlots) image_delete(game, slot, false);
  // Goes back to -1 together with the portraits, so the index no longer stands for a picture that
  // has just been deleted.
  app.bup_read_idx = -1;
  ctl_img_free(game);
  BtlImageAndObjectInit(game, false);
}

void EndEffectsAndLights(gameSystem& game) {
  ResetVortex(game);
  ResetImageEfeList(game);
  DeleteMapEffects(game);
  game.layer_zoom.fill(1);
  // There may be no light object yet, for instance on the way up from the start screen, so the
  // pointer is tested before it is used.
  if (!game.gameLibWork.d_light) return;
  game.gameLibWork.d_light->SetEnabled(false);
  ClearMapLightCtrl(game);
}

// Belongs to the entry and not to the set-up, so it also runs when the title is entered without
// the full set-up. A few fields, such as `keep_data_chk_start` and `review_flg`, are therefore
// cleared in both places.
void ResetForNextGame(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.worpWalk = 0;
  app.mini_map_wait = 0;
  app.mini_map_pos = 255;
  app.efe_wait_worp_x = -1;
  app.efe_wait_pha = 0;
  app.efe_end_next_pha = 0;
  app.fairy_end_flg = 0;
  app.keep_data_chk_start = false;
  app.review_flg = 0;
  app.mnuFlg = 0;
  app.scr_msg_skip_disp_flg = 0;
  app.scr_msg_skip_disp_wait = 0;
  // The chained assignment sets all four camera and light indexes to -1, which fits no table row.
  game.cameraBloomQuality = game.cameraBloomTblIdx = game.cameraVignetteTblIdx =
      game.mapLightTblIdx = -1;
  game.isVignetteActive = false;
  game.daily_bonus_flg = 0;
  game.m_MapInEveTyp = EMapInEveTyp::Null;
  game.m_IsEnableAutoEveFadeOutStart = false;
  MenuActTimeClear(game);
  gctrl_game_init(game);
}

void OpenTitleMenu(gameSystem& game) {
  auto& app = game.gameLibWork;
  save_item_make(game);
  // One slot summary marked as present is enough. The menu then starts on loading, otherwise on a
  // new game.
  app.ttlDsp = std::ranges::any_of(
      app.sav_tmp_dat, [](const auto& header) { return header[slot_summary::kPresent] != 0; });
  game.icade_active = app.sys_save[sys::kPadInUse] != 0;

  // Reading the stored cursor also clears it, so it serves a single return. StepTitleSetUp stores
  // -1 itself, which sends the full way through to the default choice.
  const int returning = std::exchange(app.returnIcadeCursor, -1);
  if (returning != -1) return PlaceTitleCursor(game, returning);
  // Only a screen that hands back a choice moves the key cursor; else it stays where it was.
  game.shared_data._selNum = -1;
  SelectTitleChoice(game, app.ttlDsp ? title_choice::kLoad : title_choice::kNewGame);
}

// The part that must not be repeated while the set-up waits. The bonus check is opened last, when
// sound, quality and currency data are already prepared.
void BeginTitleSetUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sys_save[sys::kAgreement] = 1;
  CHK_GSYS::setQuality(app.sys_save[sys::kQuality]);
  kakin_dat_read(game);
  SetTicket(game);
  DetectNotch(game);
  GSYS::set_fps(Def::FPS);
  initButtonEula(game);
  ResetSound(game);
  game.isCamChkStart = true;
  game.shared_data.sys_window_flg = sys_window::kTitleSetUp;
  reward_daily_bonus_chk(game);
}

}  // namespace

// The set-up waits for the date service's answer, frame by frame, so that the daily reset and its
// random steps come before anything else that the title does; meanwhile the screen stays black,
// and the quit dialog, which draws random numbers too, waits for the set-up to finish (`paint`).
void StepTitleSetUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  // On the waiting frames the check is already open, so the beginning is skipped and only the next
  // line is repeated.
  if (!IsDailyBonusCheckOpen(game)) BeginTitleSetUp(game);
  // Nothing below runs before the answer is there, so the resets happen once and not on each
  // waiting frame.
  if (!StepDailyBonusCheck(game)) return FillScreenBlack(game);

  LeaveLabyrinth(game);
  engine::SetQualityLevel(app.sys_save[sys::kQuality]);
  LeaveBattle(game);
  LeaveField(game);
  LeaveMenus(game);
  ReleaseGamePictures(game);
  EndEffectsAndLights(game);

  app.titleDataLoadErr = false;
  app.returnIcadeCursor = -1;
  app.logo_cnt = 0;
  app.fade_cnt = kTitleFadeFrames;
  app.joy_wait = kTitleKeyWait;
  app.joyTrg = 0;
  game.back_enable_flg = 1;
  ApplyPadButtons(game);
  cock_half_wait_init(game);
  // A restart from an auto save goes on to load that save without drawing the title, so the
  // picture is not needed.
  if (!app.isAutoSaveRestart) LoadTitlePicture(game);
  // Runs in the same frame, so the phase moves from the set-up directly to kTitle.
  StepTitleEntry(game);
}

void StepTitleEntry(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.game_q_save_flg = 1;
  game.game_q_save_data = app.isNewGameMode ? 0 : -1;
  // The choice is made first; the reset after it then closes any menu state through `mnuFlg` and
  // gctrl_game_init.
  OpenTitleMenu(game);
  ResetForNextGame(game);
  app.gamPha = Phase::kTitle;
  app.bk_gamPha = Phase::kTitleEntry;
  app.bk_bgm = music::kHome;
  app.genFlg = app.genCnt = 0;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  app.movie_loop_cnt = static_cast<int32_t>(engine::RealTimeSinceStart());
  game.shared_data.sys_window_flg = sys_window::kField;
  game.shared_data.key_spr_not_draw = 1;

  // The exchange uses the restart up, so the next entry shows the title. The load comes after all
  // assignments above, which therefore cannot overwrite what it stores.
  if (!std::exchange(app.isAutoSaveRestart, false)) return title_draw(game);
  LoadAutoSave(game);
}

}  // namespace cathedrion
