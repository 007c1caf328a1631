/*
 * Runs one logic pass of the game. paint handles music, suspended time and the quit dialog, then
 * RunPaintSub calls paint_sub, which runs a preamble, the step chosen by gamPha and a common tail.
 * These parts work together through fields of the shared game object: a step stores a new phase, a
 * soft-label request or a number of black frames, and the tail or the next pass acts on it. A
 * preamble that answers false ends the pass, so black frames, a dialog or a loading sequence hold
 * back both the step and the tail.
 */
#include "shell/phase_machine.h"

#include <algorithm>

#include "battle/flow/outcome/game_over.h"
#include "data/startup_tables.h"
#include "data/system_texts.h"
#include "draw2d/image_groups.h"
#include "draw2d/requests.h"
#include "economy/currencies.h"
#include "effects/image_effects.h"
#include "engine/system/clock.h"
#include "field/route/route_following.h"
#include "field/scenery/lights.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "menus/menu_layers.h"
#include "menus/settings/options.h"
#include "platform/files/records.h"
#include "platform/input/game_pads.h"
#include "platform/input/keys.h"
#include "platform/input/special_pads.h"
#include "platform/input/touch.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "script/field/event_patterns.h"
#include "script/messages/portraits.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/logical_screen.h"
#include "shell/music_fade.h"
#include "shell/party/belongings.h"
#include "shell/phases/steps.h"
#include "shell/screen_parts.h"
#include "shell/startup.h"
#include "shell/title/title_screen.h"
#include "ui/banners.h"
#include "ui/dialogs.h"
#include "ui/field_hud.h"
#include "ui/lists/cursor.h"
#include "ui/menu_frame.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

constexpr int kQuitVeilAlpha = 127;
constexpr int kMessageSkipWait = 5;
constexpr int kLoadingCycle = 8;  // frames of one cycle of the loading animation

// The entries of a loading sequence.
namespace loading_step {
constexpr int kBegin = 1;
constexpr int kPrepare = 2;
constexpr int kSetUpFont = 3;
constexpr int kEnd = 4;
constexpr int kFontReady = 7;
constexpr int kAwaitMap = 8;
constexpr int kBeginMap = 11;
}  // namespace loading_step

// Moves the start of play-time counting forward by the length of the suspension. With a start at
// 10000, a pause at 60000 and a return at 95000, the start becomes 45000 and the played time is
// still 50000. suspendTime goes back to 0, so that the same suspension is not taken off twice.
void SkipSuspendedPlayTime(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.startGameTime == 0 || app.suspendTime == 0) return;
  const int64_t now = currentTimeMillis();
  const int64_t moved = app.startGameTime + std::max<int64_t>(now - app.suspendTime, 0);
  if (moved >= 0) {
    app.startGameTime = moved;
  } else if (app.startGameTime < 0) {
    // The time added is at least 0, so the sum is negative only when the start was; counting then
    // begins anew from now.
    app.startGameTime = now;
  }
  app.suspendTime = 0;
  ClearAllKeys(game);
}

// A call made while paint_sub is running returns at once, so passes do not nest. A mode left in
// back_sys_key_mode goes into sys_save after the pass, even when the preamble ended it early;
// storing -1 first keeps an old one from being applied again.
void RunPaintSub(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.paint_sub_flg != 0) return;
  game.back_sys_key_mode = -1;
  app.msgDrawFlg = false;
  app.menuBackDrawFlg = false;
  app.paint_sub_flg = 1;
  paint_sub(game);
  app.paint_sub_flg = 0;
  if (game.back_sys_key_mode != -1)
    app.sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(game.back_sys_key_mode);
}

void StepMessageTimers(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (game.scr_move_set > 0) --game.scr_move_set;
  // rireki_draw_on has to be set anew for each pass: the counter holds how many passes in a row
  // had it, and the first without it brings it back to 0.
  app.rireki_draw_cnt = app.rireki_draw_on ? app.rireki_draw_cnt + 1 : 0;
  app.rireki_draw_on = 0;

  if (game.msg_show_flg > 0) {
    // With 2 here, two passes end early and the third reaches the lines below.
    --game.msg_show_flg;
    return;
  }
  if (game.msg_bust_clr_flg) {
    constexpr int kEveryPosition = 3;
    clearUpdateBustupPosition(game);
    bup_set(game, 0, kEveryPosition);
  }
  game.msg_skip_wait = app.scr_hensu[var::kMessageSkip] != 0 ? 0 : kMessageSkipWait;
}

// The cases fall through on purpose, and each one moves the position: kBegin advances it by four,
// kPrepare by three, kSetUpFont by two and kFontReady by one, before StepLoadingSequence adds its
// own step.
void RunLoadingStep(gameSystem& game, int step) {
  auto& app = game.gameLibWork;
  switch (step) {
    case loading_step::kBegin:
      ++app.get_res_mode_idx;
      app.curTim = app.sysTim;
      [[fallthrough]];
    case loading_step::kPrepare: ++app.get_res_mode_idx; [[fallthrough]];
    case loading_step::kSetUpFont:
      char_font_set(game, image_group::kSystem);
      ++app.get_res_mode_idx;
      [[fallthrough]];
    case loading_step::kFontReady: ++app.get_res_mode_idx; break;
    case loading_step::kBeginMap:
      ++app.get_res_mode_idx;
      app.curTim = app.sysTim;
      [[fallthrough]];
    case loading_step::kAwaitMap:
      // Cancels the step that StepLoadingSequence adds, so the sequence stays on kAwaitMap while
      // the task is at kMapChange. kBeginMap has already moved on by one, so from there the
      // position lands on the entry after it.
      if (game.coroutine_pha == task_progress::kMapChange) --app.get_res_mode_idx;
      break;
    default: break;
  }
}

// `curTim` counts the frames meanwhile, so that the sequence ends with a cycle of the animation.
void StepLoadingSequence(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Rows count from 1, so kNone would point before the table; RunPreamble does not come here with
  // it.
  const auto& steps = GDAT::get_res_mode_tbl[app.get_res_mode - 1];
  game.shared_data.sys_window_flg = sys_window::kBusy;
  RunLoadingStep(game, steps[app.get_res_mode_idx]);
  if (steps[app.get_res_mode_idx] != loading_step::kEnd) ++app.get_res_mode_idx;

  if (app.get_res_mode == loading_sequence::kMap) {
    FillScreenBlank(game);
    if (app.scr_flg[flag::kLoadingStyle] == loading_style::kAnimated)
      draw_now_loading(game, app.curTim, b_icade_col_par_get_sub(1, app.curTim));
  }
  // sysTim stands still because the preamble skips StepFrameTimers meanwhile, and curTim started
  // from it, so the remainders agree every eight frames. With sysTim at 100, a sequence that
  // reaches kEnd at curTim 105 goes on until 108, which sysTim then takes over.
  if (steps[app.get_res_mode_idx] == loading_step::kEnd &&
      app.sysTim % kLoadingCycle == app.curTim % kLoadingCycle) {
    app.get_res_mode = loading_sequence::kNone;
    app.get_res_mode_idx = 0;
    game.shared_data.sys_window_flg &= ~sys_window::kBusy;
    app.sysTim = app.curTim;
  }
  ++app.curTim;
}

void StepFrameTimers(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Passes run while not_flip_cnt is set do not move this clock, so animations built on it keep
  // their pace. At sysTim 22, curTim is 22 / 4 % 3 = 2 and curTim2 is 22 / 16 % 3 = 1.
  if (app.not_flip_cnt == 0) ++app.sysTim;
  if (!app.menuBackDrawFlg) ++app.mapTim;
  app.curTim = app.sysTim / 4 % 3;
  app.curTim2 = app.sysTim / 16 % 3;
  app.curMov = BezieCursorMoveGet(game, 4);
  app.key_pad_chg_draw = 0;
}

// A touch that changed the pad, or that began where taps do not walk, must not move the player.
void DropStaleTouches(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.pad_chg_wait != 0) {
    --app.pad_chg_wait;
  } else if (game.nowTapMoveCancelArea) {
    // Has to be read before touch_pos_clr. The flag stays set while the finger is down, and the
    // pass that finds -1 still drops the touch.
    game.nowTapMoveCancelArea = game.touch_pos_x[0] != -1;
  } else {
    return;
  }
  touch_pos_clr(game);
  ply_next_pos_init(game);
}

// Answers whether the phase's step is to run.
bool RunPreamble(gameSystem& game) {
  auto& app = game.gameLibWork;
  StepMessageTimers(game);
  // The first pass only sets the flag; neither a step nor the tail runs in it.
  if (std::exchange(app.init_flg, 1) == 0) return false;
  // RunCommonTail paints black as well but does not count, so a step that stores 2 darkens its own
  // pass and the next two. Those two leave before key_proc.
  if (game.back_draw_cnt != 0) {
    FillScreenBlack(game);
    --game.back_draw_cnt;
    return false;
  }

  // Undoes the size that the last step left, so that drawing starts from the default.
  game.old_font_size = game.font_size = kDefaultFontSize;
  key_proc(game);
  if (app.keep_data_chk_start) chr_soubi_keep(game);
  game.zoom_normal_flg = false;
  // In kBattle DialogCtrl is not asked, so it cannot hold back the battle step from here.
  if (app.gamPha != Phase::kBattle && DialogCtrl(game)) return false;
  if (app.get_res_mode != loading_sequence::kNone) {
    StepLoadingSequence(game);
    return false;
  }
  StepFrameTimers(game);
  DropStaleTouches(game);
  return true;
}

// The phase is read once, so a new one stored by a step runs in the next pass. Battle set-up, game
// over and battle exit each cover several phases with one function, and a phase without a case
// does nothing.
void RunPhaseStep(gameSystem& game) {
  using enum Phase;
  switch (game.gameLibWork.gamPha) {
    case kRecordStartUp: return StepRecordStartUp(game);
    case kExternalDataOpen: return OpenExternalData(game);
    case kExternalData: return StepExternalData(game);
    case kStartScreen: return StepStartScreen(game);
    case kVersion: return StepVersion(game);
    case kStartCount: return StepStartCount(game);
    case kTitleSetUp: return StepTitleSetUp(game);
    case kTitleEntry: return StepTitleEntry(game);
    case kTitle: return title_draw(game);
    case kStorySettings: return StepStorySettings(game);
    case kHelpOpen: return OpenHelp(game);
    case kHelp: return StepHelp(game);
    case kOptionsOpen: return OpenOptions(game);
    case kOptions: return StepOptions(game);
    case kControllerOpen: return OpenControllerSettings(game);
    case kController: return StepControllerSettings(game);
    case kLoadOpen: return OpenLoad(game);
    case kLoad: return StepLoad(game);
    case kSaveOpen: return OpenSave(game);
    case kSave: return StepSave(game);
    case kReviewOpen: return OpenReview(game);
    case kReview: return StepReview(game);
    case kSocialPageOpen: return OpenSocialPage(game);
    case kSocialPage: return StepSocialPage(game);
    case kSupportMailOpen: return OpenSupportMail(game);
    case kSupportMail: return StepSupportMail(game);
    case kAgreementOpen: return OpenAgreement(game);
    case kAgreement: return StepAgreement(game);
    case kMapChange: return StepMapChange(game);
    case kMapLoading: return StepMapLoading(game);
    case kField: return StepField(game);
    case kBattleInit:
    case kBattleRetry:
    case kBattleInitImages:
    case kBattleInitData:
    case kBattleInitQuality:
    case kBattleMakeParty:
    case kBattleMakeEnemies:
    case kBattleInitData2: return StepBattleSetUp(game);
    case kBattle: return StepBattle(game);
    case kGameOverInit:
    case kGameOver: return StepGameOver(game);
    case kBattleEndInit:
    case kBattleEnd:
    case kBattleReturn: return StepBattleExit(game);
    case kWarpMenuOpen: return OpenWarpMenu(game);
    case kWarpMenu: return StepWarpMenu(game);
    case kRouletteOpen: return OpenRoulette(game);
    case kRoulette: return StepRoulette(game);
    case kEnding: return StepEnding(game);
    case kStoryClear: return StepStoryClear(game);
    default: return;
  }
}

void UpdateSoftLabels(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto show = [&](int side, int label) {
    _setSoftLabel(game, side, GDAT::sftKeyTbl[label], label);
  };
  if (soft_all_chg_chk(game)) {
    show(0, soft_key_label::kEmpty);
    show(1, soft_key_label::kEmpty);
  }
  // A request lasts for one full pass, as both are reset below. The drop count is lowered after
  // the comparison: with 1 in it, this request is lost and the next one can show.
  if (app.sftKeyChg != soft_key_label::kNoRequest) {
    if (app.sftKeyChg != app.sftKeyNum && app.sftKeyDelCnt == 0)
      show(0, app.sftKeyNum = app.sftKeyChg);
    if (app.sftKeyDelCnt > 0) --app.sftKeyDelCnt;
  }
  if (app.sftKeyChg2 != soft_key_label::kNoRequest && app.sftKeyChg2 != app.sftKeyNum2)
    show(1, app.sftKeyNum2 = app.sftKeyChg2);
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kNoRequest;
}

void RunCommonTail(gameSystem& game) {
  auto& app = game.gameLibWork;
  ctrlNotifySaveNow(game);
  pad_chg_chk(game);
  if (game.back_draw_cnt != 0) FillScreenBlack(game);
  if (app.efe_end_next_pha == -1) app.efe_end_next_pha = 0;
  UpdateSoftLabels(game);
  // Follows the step just as chr_soubi_keep in the preamble goes before it, both under the same
  // flag.
  if (app.keep_data_chk_start) ijyou_soubi_chk(game);

  // The step may have changed gamPha, so the pass that enters kBattle already skips these, and the
  // pass that leaves it runs them.
  if (app.gamPha != Phase::kBattle) {
    execImgCtrl(game);
    StepEventPatterns(game);
    UpdateMapLightCtrl(game);
  }
  if (app.dialogFlg == 0) game.dialog_draw_out = 0;
  if (game.dialog_draw_out) drawDialog(game);
  if (app.q_active2 != 0) DrawGameOverQuestion(game);
}

}  // namespace

bool ShowsEdgeMask(const GameLib& app) {
  return !app.battle_flg ||
         (app.dungeonPha == LabyrinthStep::kEvent && (app.mnuFlg & layer::kLabyrinth));
}

void paint(gameSystem& game) {
  auto& app = game.gameLibWork;
  StepMusicFade(game);
  kakin_point_add_ctrl(game);
  if (game.camResetCount != 0) {
    cameraReset(game);
    --game.camResetCount;
  }
  if (game.text_input) TextInput::EndFlag(game, false);
  // Has to come before the quit dialog's early return, so that a suspension with the dialog open
  // is taken off as well.
  SkipSuspendedPlayTime(game);

  // From kOpening on the phase step does not run, so the game stands still behind the dialog.
  if (app.game_end_flg >= QuitDialog::kOpening) {
    FillScreenBlack(game);
    OpenNextLayer(game);
    draw_end_dialog(game);
    return;
  }
  if (app._init_flg == 0) return;

  RunPaintSub(game);
  // The title's set-up is one step that waits for the date service over frames: the dialog that
  // the back key asked for opens once it is done, so that its random draws follow the daily
  // reset's.
  if (app.game_end_flg == QuitDialog::kRequested && app.gamPha != Phase::kTitleSetUp) {
    // The veil goes over what the step has just drawn. With kOpening stored, the next pass takes
    // the dialog branch above.
    back_mesh_draw(game, kQuitVeilAlpha);
    MapBloomOff(game, false);
    app.game_end_flg = QuitDialog::kOpening;
  }
  // Asked after the step, so that it sees the battle and labyrinth state as the step left it.
  if (ShowsEdgeMask(app)) OutAreaFillRect(game);
}

void paint_sub(gameSystem& game) {
  if (!RunPreamble(game)) return;
  RunPhaseStep(game);
  RunCommonTail(game);
}

void cameraReset(gameSystem& game) { game.gcam_zomm_keep.fill(0); }

// The cast comes before the multiplication: 12.9 seconds give 12000, and two readings within one
// second are equal.
int64_t currentTimeMillis() { return static_cast<int64_t>(engine::RealTimeSinceStart()) * 1000; }

void ClearKeyWords(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.joyCnt = app.joyCntPad = app.joyCntPadCnt = app.joyPad = app.joy_mem = 0;
  app.joy = app.joyTrg = app.joy_wait = app.joyOld = 0;
}

void ClearAllKeys(gameSystem& game) {
  key_buf_clear(game);
  ClearKeyWords(game);
  game.gameLibWork.joyNowTrg = game.gameLibWork.joyOldOffTrg = 0;
}

// The labels noted as shown are emptied along with the display. If they kept their old values,
// UpdateSoftLabels would take a request for the same label as already shown and draw nothing.
void ClearSoftLabels(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kNoRequest;
  app.sftKeyNum = app.sftKeyNum2 = soft_key_label::kEmpty;
  for (const int side : {0, 1}) _setSoftLabel(game, side, u"", soft_key_label::kEmpty);
}

void WriteSystemSave(gameSystem& game) {
  setRecord(game, record::kSystem, game.gameLibWork.sys_save, kSystemSaveSize);
}

}  // namespace cathedrion
