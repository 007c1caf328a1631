/*
 * Drives the open message through one frame. StepMessage gives the frame to a map-name transition
 * or a timed pause if one is running; otherwise it reads up to the next wait, requests the window,
 * offers the skips and the history, and lets StepWait act on `scr_msg_wait`. The steps talk to one
 * another through fields of `gameLibWork`, so their order matters: reading may change the wait
 * that later steps look at, and a skipped event or a shown history ends the frame before the wait
 * is served.
 */
#include "script/messages/message_step.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "effects/transitions.h"
#include "engine/base/log.h"
#include "engine/system/clock.h"
#include "engine/system/input.h"
#include "field/characters/companion.h"
#include "field/map/event_camera.h"
#include "field/movement/scripted_moves.h"
#include "menus/menu_layers.h"
#include "platform/input/game_pads.h"
#include "platform/sound/sound_requests.h"
#include "script/field/triggers.h"
#include "script/interpreter/interpreter.h"
#include "script/messages/choices.h"
#include "script/messages/game_calls.h"
#include "script/messages/history.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_window.h"
#include "script/messages/page_reader.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Pages that jump to one another would otherwise hold ReadUpToWait in its loop for good, and the
// frame would not end.
constexpr int kMostJumpsInFrame = 1000;
constexpr int kSkipLockFrames = 15;
constexpr int kPadRepeatFrames = 30;
constexpr int kFramesAfterMoves = 2;
constexpr int kEventSkipped = 2;  // in flag::kMoveEffects

bool IsSkipping(const GameLib& app) { return app.scr_hensu[var::kMessageSkip] != 0; }

bool HasTransitionEnded(const GameLib& app) { return (app.efe_draw_flg & transition::kEnded) != 0; }

bool IsSceneOrTalk(const GameLib& app) {
  const int kind = app.scr_hensu[var::kEventKind];
  return kind == event_kind::kTalk || kind == event_kind::kAutomatic;
}

// Whether nothing lies over the message, and it has handed the game to nothing else.
bool IsMessageInCharge(const GameLib& app) {
  return app.rireki_disp_flg == 0 && app.mes_worp_flg == 0 &&
         app.scr_hensu[var::kFunctionResult] == game_call::kNone;
}

// The call that finds the transition ended merely clears it, so WaitForEffects gets to the fairies
// and moves one frame later at the earliest.
void StepTransition(gameSystem& game) {
  if (HasTransitionEnded(game.gameLibWork)) {
    game.gameLibWork.efe_draw_flg = transition::kNone;
  } else {
    disp_efe_ctrl(game);
  }
}

void ClearSoftKeyLabels(GameLib& app) {
  if (!(app.mnuFlg & layer::kLabyrinth)) app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
}

void OfferSkipping(gameSystem& game, int channel_when_on) {
  auto& app = game.gameLibWork;
  app.scr_msg_skip_disp_flg = false;
  // The wait counts down only while skipping is allowed. From 3 it goes to 2 and then 1, which
  // both return; the third call reaches 0 and makes the offer.
  if (!scr_skip_chk(game) || (app.scr_msg_skip_disp_wait > 0 && --app.scr_msg_skip_disp_wait > 0))
    return;
  app.scr_msg_skip_disp_flg = true;
  const bool pressed =
      (app.joyOldOffTrg & _KEY_DIR_CANCEL) || Input_GetButtonDown(game, pad_input::kLeft);
  if (!pressed || app.scr_msg_skip_key_wait != 0) return;
  // Must come before the toggle, as IsSkipping still tells the old state here: `channel_when_on`
  // serves switching on, and kEffect switching off.
  snd_req_sub(game, sound::kDecide, IsSkipping(app) ? channel::kEffect : channel_when_on);
  app.scr_hensu[var::kMessageSkip] = !IsSkipping(app);
  app.scr_msg_skip_key_wait = kSkipLockFrames;
}

void OpenHistoryIfAsked(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!(app.joyTrg & _KEY_DIR_SOFT2) && !Input_GetButtonDown(game, pad_input::kLeftBumper)) return;
  PlayDecideSound(game);
  app.genFlgKeep = app.genFlg;
  app.itemIdxKeepFlag = true;
  rireki_init(game);
  app.rireki_disp_flg = 1;
}

bool MayOpenHistory(const GameLib& app) {
  const int function = app.scr_hensu[var::kFunctionRequest];
  // The last test covers a range, so it depends on the order of the values: a function placed
  // between kMemberChoice and kWarpMenu is refused the history too.
  const bool has_own_screen =
      function == game_function::kNameEntry || function == game_function::kGreeting ||
      (function >= game_function::kMemberChoice && function <= game_function::kWarpMenu);
  const bool in_battle_call =
      app.scr_hensu[var::kFunctionResult] != game_call::kNone &&
      (function == game_function::kBattle || function == game_function::kBattleToo);
  const bool at_counter = app.yad_plate_flg != 0 || app.scr_msg_shop_msg_flg != 0 ||
                          app.mes_quest_data_draw != 0 || app.scr_hensu[var::kShopRequest] != 0;
  return !has_own_screen && !in_battle_call && !at_counter && !IsSkipping(app) &&
         app.rireki_disp_flg == 0 && !(app.mnuFlg & layer::kLabyrinth) &&
         app.scr_flg[flag::kOpeningCover] == 0 && app.scr_flg[flag::kMoveEffects] != kEventSkipped;
}

// True while the history is shown, under which the message stands still.
bool OfferHistory(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.shareMenuFlag = false;
  if (MayOpenHistory(app)) {
    if (isDrawMenuIcon(game, soft_key_label::kHistory)) app.sftKeyChg2 = soft_key_label::kHistory;
    OpenHistoryIfAsked(game);
  }
  // Looked at after the offer, so that a history opened just above holds the message in this same
  // frame.
  if (app.rireki_disp_flg == 0) return false;

  switch (app.scr_msg_wait) {
    case msg_wait::kChoice:
      // Runs in each frame under the history, so the test protects the copy: a count of 3 is moved
      // over once, and later frames find 0 and leave the 3 alone.
      if (app.uin_cnt > 0) app.uin_cnt_copy = std::exchange(app.uin_cnt, 0);
      break;
    case msg_wait::kEffects:
    case msg_wait::kCommands:
    case msg_wait::kCommandsToo:
    case msg_wait::kEffectsToo: cptDraw_clr(game, app.bup_not_clr); break;
    default: break;
  }
  return true;
}

// The time stands still under the history and while either flip counter is set. Skipping drops
// what is left of it; a skip switched on by the offer below takes effect in the next frame, as
// this frame's time is dealt with by then.
void StepPause(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.rireki_disp_flg != 0) return;
  if (IsSkipping(app)) {
    app.scr_msg_wait_time = 0;
  } else if (app.not_flip_cnt == 0 && app.not_flip_cnt_w == 0) {
    --app.scr_msg_wait_time;
  }
  OfferSkipping(game, channel::kEffect);
  if (!IsSkipping(app) && app.c_menu_return[1] == soft_key_label::kHistory)
    OpenHistoryIfAsked(game);
}

void EndMessageAtOnce(gameSystem& game) {
  auto& app = game.gameLibWork;
  EndReading(game);
  app.wk_scr_ofs_x = app.wk_scr_ofs_y = app.wk_scr_ofs_chr = 0;
  app.scr_msg_wait_mode = 0;
  next_msg_set(game);
  scr_msg_clr(game);
  bup_set(game, kNoPortrait, portrait_slot::kAll);
  app.msg_not_clr_cnt = 0;
  // While this is nonzero, Reveal adds no characters and StepPause does not count down.
  ++app.not_flip_cnt;
}

void FollowJumpPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Zeroed first so that it can serve as the answer of scr_msg_code_set: nonzero afterwards means
  // that a jump is to be carried out, and zero that the page is simply turned.
  app.msg_not_clr_cnt = 0;
  scr_msg_code_set(game);
  if (app.msg_not_clr_cnt != 0) {
    scr_msg_clr(game);
    msg_jmp_chk(game);
  } else {
    next_msg_set(game);
  }
  app.scr_msg_wait = msg_wait::kReading;
}

// True if anything was read.
bool ReadUpToWait(gameSystem& game, bool at_once) {
  auto& app = game.gameLibWork;
  for (int jumps = 0; jumps < kMostJumpsInFrame; ++jumps) {
    const bool has_read = ReadPage(game, at_once);
    // A page that waits for a key with its first line still empty has nothing to show, so it is
    // closed instead of asking for a key press at an empty window.
    if (has_read && app.scr_msg_wait == msg_wait::kKey && app.scr_msg_line == 0 &&
        app.scr_msg[0].empty())
      EndMessageAtOnce(game);
    // A followed jump counts as reading even if the page behind it gave nothing, so StepPage then
    // reveals text and takes no key in this frame.
    if (app.scr_msg_wait != msg_wait::kJump) return has_read || jumps > 0;
    FollowJumpPage(game);
  }
  engine::LogError("A message jumps in a circle, and is closed");
  app.scr_msg_wait = msg_wait::kKey;
  EndMessageAtOnce(game);
  return true;
}

void RequestWindow(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_msg_wait != msg_wait::kGame) ClearSoftKeyLabels(app);
  app.cptDrw |= app.msgFlg;
  // Has to follow the line above, which would put the layers back. With `mov_next_flg` set the
  // window stays, because that page was opened on purpose while moves still run.
  if ((IsWindowlessTransition(game) || AreEffectsPlaying(game)) && !app.mov_next_flg)
    app.cptDrw &= ~(layer::kMessageWindow | layer::kPortraits);
}

void HurryTopMessages(GameLib& app) {
  for (TopMessage& message : app.top_msg_tbl) {
    if (message.x == TopMessage::kFree) continue;
    // Shortens but does not lengthen: 40 frames become 2, while 1 stays 1.
    message.frames_left = std::min<int16_t>(message.frames_left, 2);
    // A message still in its delay is dropped altogether. Its row, its text and the count must go
    // together, since the row refers to the text by index.
    if (message.delay <= 0) continue;
    message.x = TopMessage::kFree;
    app.top_msg[message.text].clear();
    --app.top_msg_tbl_cnt;
  }
}

// True when a double tap has ended the whole event.
bool OfferEventSkip(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A skipped event leaves kMoveEffects nonzero, so this test also keeps the skip from being
  // offered again while that mark stands.
  if (app.scr_flg[flag::kStoryMark2] != 0 || app.scr_flg[flag::kMoveEffects] != 0 ||
      !IsSceneOrTalk(app) || !IsMessageInCharge(app))
    return false;
  app.sftKeyChg = soft_key_label::kSkip;
  if (!double_touch_chk(game, -1)) return false;

  PlayDecideSound(game);
  app.scr_flg[flag::kMoveEffects] = kEventSkipped;
  app.old_scr_msg_wait = 0;
  app.scr_msg_wait = msg_wait::kKey;
  app.scr_msg_idx = -1;
  app.move_chr_cnt = app.move_act_flg = 0;
  next_msg_set(game);
  HurryTopMessages(app);
  move_chr_kill(game, 0);
  double_touch_init(game, 0);
  return true;
}

void RunCommandPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The next wait and the wait mode are taken before the commands run and written back after
  // scr_msg_clr, so what those calls leave in the two fields is overwritten.
  const int next =
      app.scr_msg_wait == msg_wait::kCommandsToo ? msg_wait::kEffectsToo : msg_wait::kEffects;
  const int wait_mode = app.scr_msg_wait_mode;
  scr_msg_code_set(game);
  cptDraw_clr(game, app.bup_not_clr);
  app.old_scr_msg_wait = 1;
  scr_msg_clr(game);
  app.scr_msg_wait = next;
  app.scr_msg_wait_mode = wait_mode;
  mes_chr_make_chk(game);
  game.shared_data.sys_window_flg |= sys_window::kMessage;
}

void WaitForMoves(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Pending moves hold the page unless the wait mode or `mov_next_chk` lets it go on. Once past
  // them, the frames of rest are dropped as well.
  if (app.move_chr_cnt > 0) {
    if (AreMovesPending(game) && app.scr_msg_wait_mode == 0 && !app.mov_next_chk) return;
    game.scr_move_wait = 0;
  }
  // With the 2 frames set by WaitForEffects, the first call without movement leaves 1 and returns,
  // and the second reaches 0 and turns the page.
  if (game.scr_move_wait > 0 && --game.scr_move_wait > 0) return;
  // Hands the permission on to the next page, where `mov_next_flg` keeps the window shown and the
  // keys shut out until StepPage finds no moves pending.
  if (std::exchange(app.mov_next_chk, false)) app.mov_next_flg = true;
  next_msg_set(game);
}

// Does not turn the page itself: once `fairy_end_flg` is 0, WaitForEffects goes to WaitForMoves in
// the next frame.
void WaitForFairiesToLeave(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kFairiesShown] != 0) {
    fairy_end_ctrl(game);
  } else {
    app.fairy_end_flg = 0;
  }
  if (app.fairy_end_flg == 0) app.scr_flg[flag::kFairiesShown] = 0;
}

void WaitForEffects(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.efe_draw_flg != transition::kNone) {
    StepTransition(game);
  } else if (game.shared_data.effect_req_cnt <= app.tefe_lock_cnt) {
    app.fairy_end_flg != 0 ? WaitForFairiesToLeave(game) : WaitForMoves(game);
  }
  // Set again in each frame with movement, and after WaitForMoves, so the rest is counted from the
  // last such frame.
  if (chr_move_chk(game)) game.scr_move_wait = kFramesAfterMoves;
  cptDraw_clr(game, app.bup_not_clr);
  game.shared_data.sys_window_flg |= sys_window::kMessage;
}

void WaitForGame(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kFunctionResult] != game_call::kFinished) return;
  // Until this is back at kNone, IsMessageInCharge refuses both skips.
  app.scr_hensu[var::kFunctionResult] = game_call::kNone;
  next_msg_set(game);
  bup_init(game);
  ClearChoice(game);
  app.uin_cnt_copy = 0;
  app.map_rewrite_flg = 1;
  app.cptDrw &= ~layer::kMessageWindow;
}

void Reveal(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int before = app.scr_msg_put_cnt;
  const bool at_once = app.sys_save[sys::kMessageSpeed] == message_speed::kAtOnce;
  // A standing flip counter stops the growth but not the limit below. With 18 of 20 characters
  // shown and 3 added, 21 is cut back to 20.
  if (app.not_flip_cnt == 0)
    app.scr_msg_put_cnt += IsSkipping(app) ? app.scr_msg_cnt_max : app.scr_msg_cnt_add;
  if (at_once || app.scr_msg_put_cnt > app.scr_msg_cnt_max)
    app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  if (isPlayMessageSound(game, before)) app.time_f = engine::TimeSinceStart();
}

bool DoesTransitionTurnPage(const GameLib& app) {
  return HasTransitionEnded(app) && app.efe_draw_key_wait == 0;
}

bool IsTurnRequested(const GameLib& app) {
  // Such a page ignores the keys; the end of a transition turns it.
  if (app.msg_null_flg == 1) return DoesTransitionTurnPage(app);
  if (app.mov_next_flg || app.msgSendWait != 0) return false;
  return ((app.joyCnt | app.joyCntPad) & _KEY_DIR_SELECT) ||
         (app.scr_tbox_msg_flg != 0 && engine::JoystickDown(engine::JoystickButton::kB));
}

// The first press completes the page, and the second turns it.
void WaitForKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A running transition or effect freezes the page whole: no text is revealed, no key is taken
  // and `msgSendWait` does not count.
  if ((app.efe_draw_flg != transition::kNone && !HasTransitionEnded(app)) ||
      AreEffectsPlaying(game))
    return;
  if (app.msgSendWait > 0) --app.msgSendWait;
  // Skipping stands in for a key press, but unlike one it waits for pending moves.
  if (!IsTurnRequested(app) && (!IsSkipping(app) || AreMovesPending(game))) return Reveal(game);

  if (app.joyCntPad == 0) app.joyCntPadCnt = kPadRepeatFrames;
  // Lets the page turn in this same call. With 12 of 30 characters shown, a key press would stop
  // at completing them, whereas here the count is already 30 at the test below.
  if (DoesTransitionTurnPage(app)) app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  app.mov_next_flg = false;
  if (app.scr_msg_draw_chk >= 1) return;
  if (app.scr_msg_put_cnt < app.scr_msg_cnt_max) {
    app.scr_msg_put_cnt = app.scr_msg_cnt_max;
    app.joy_wait = 3;
    return;
  }
  snd_stop(game, channel::kEffect);
  next_msg_set(game);
}

void StepPage(gameSystem& game, bool has_read) {
  auto& app = game.gameLibWork;
  // Remembered before the flag may be lowered, so that the transition still gets its step in the
  // frame in which the moves end.
  const bool opened_while_moving = app.mov_next_flg;
  if (!AreMovesPending(game)) app.mov_next_flg = false;
  if (!has_read) return WaitForKey(game);

  Reveal(game);
  if (opened_while_moving && app.efe_draw_flg != transition::kNone) StepTransition(game);
  if (!IsMessageOpen(game) && IsViewMove(game)) CreateResetEventViewMove(game);
}

void StepWait(gameSystem& game, bool has_read) {
  switch (game.gameLibWork.scr_msg_wait) {
    case msg_wait::kChoice: return StepChoice(game);
    case msg_wait::kEffects:
    case msg_wait::kEffectsToo: return WaitForEffects(game);
    case msg_wait::kCommands:
    case msg_wait::kCommandsToo: return RunCommandPage(game);
    case msg_wait::kGame: return WaitForGame(game);
    default: return StepPage(game, has_read);
  }
}

void StepOpenMessage(gameSystem& game, bool read_only) {
  auto& app = game.gameLibWork;
  if (!read_only && app.map_name_pha != 0 && app.scr_flg[flag::kKeepMapName] == 0 &&
      app.efe_draw_flg != transition::kNone)
    return StepTransition(game);
  if (!read_only && app.scr_msg_wait_time >= 1) return StepPause(game);

  // ReadUpToWait runs with the state of skipping from before this frame's keys; the flag is set
  // again after OfferSkipping, which may have toggled it.
  game.m_IsEnableScriptSkip = IsSkipping(app);
  const bool has_read = ReadUpToWait(game, read_only);
  RequestWindow(game);
  if (read_only) return;

  app.map_rewrite_flg = 1;
  // Both must come before StepWait, which would otherwise serve the wait of an event just ended,
  // or go on under the history.
  if (OfferEventSkip(game) || OfferHistory(game)) return;
  OfferSkipping(game, channel::kEffect2);
  game.m_IsEnableScriptSkip = IsSkipping(app);
  Bup_skip_reset(game);
  StepWait(game, has_read);
}

}  // namespace

int StepMessage(gameSystem& game, int mode) {
  StepOpenMessage(game, mode == kReadOnlyStep);
  return 1;
}

bool scr_skip_chk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.scr_flg[flag::kSkipForbidden] == 0 &&
         (IsSceneOrTalk(app) || app.scr_hensu[var::kEventKind] == event_kind::kSkippableCounter) &&
         IsMessageInCharge(app) && IsMessageOpen(game) && app.scr_msg_wait != msg_wait::kChoice;
}

}  // namespace cathedrion
