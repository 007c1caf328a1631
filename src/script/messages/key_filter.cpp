/*
 * Wraps the message step scr_go_sub and hides the keys from it while one of several frame counters
 * runs. scr_go updates the counters from what was drawn, zeroes the keys if needed, runs the step
 * and then gives the keys back for other code. The shown length is noted before the step, so that
 * NoticeFullPage can tell a page that has just filled.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "script/interpreter/interpreter.h"
#include "script/messages/message_step.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool CountDown(int32_t& frames) {
  if (frames < 1) return false;
  --frames;
  return true;
}

void WatchWindow(GameLib& app) {
  const bool was_drawn = app.scr_msg_draw_cnt_old != 0;
  if (!was_drawn && app.scr_msg_draw_cnt != 0) app.spc_key_zero_cnt_time = 3;
  if (CountDown(app.not_key_zero_cnt_time) && !was_drawn)
    app.not_key_zero_cnt_time = std::min(app.not_key_zero_cnt_time, 10);
  app.not_scr_msg_draw_cnt = was_drawn ? 0 : std::min(app.not_scr_msg_draw_cnt + 1, 2);
  // The hiding is renewed while no character is shown and the page has been missing for one frame
  // at most; from the second missing frame on it runs out.
  if (app.not_key_zero_cnt_time == 0 && app.scr_msg_put_cnt <= 0 && app.not_scr_msg_draw_cnt <= 1)
    app.key_zero_cnt_time = 2;
}

// True while any of the waits runs.
bool CountKeyWaitsDown(gameSystem& game) {
  auto& app = game.gameLibWork;
  bool hidden = app.key_zero_cnt_time >= 1 ||
                (app.scr_msg_draw_flg_cnt != 0 && app.scr_msg_draw_flg_cnt_max >= 1);
  if (hidden) {
    CountDown(app.scr_msg_draw_flg_cnt_max);
    --app.key_zero_cnt_time;
  }
  hidden |= CountDown(app.spc_key_zero_cnt_time);
  hidden |= app.msg_null_flg == 0 && CountDown(game.msg_skip_wait);
  CountDown(app.scr_msg_skip_key_wait);
  return hidden;
}

void NoticeFullPage(gameSystem& game, int shown_before) {
  auto& app = game.gameLibWork;
  if (app.scr_msg_put_cnt != app.scr_msg_cnt_max) return;
  const bool just_now = shown_before != app.scr_msg_cnt_max;
  // A page cleared within the step also lands here, with 0 of 0 units shown: the 5 frames set by
  // scr_msg_clr become 7, and the test below keeps the empty page from being recorded.
  if (just_now) game.msg_skip_wait += 2;
  if (app.scr_msg_put_cnt == 0 || app.scr_msg_draw_chk != 0 ||
      (app.scr_msg_record != 0 && !just_now))
    return;
  app.scr_msg_draw_chk = page_record::kRequested;
  app.scr_msg_record = 1;
}

}  // namespace

int scr_go(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  const int64_t pressed = app.joyTrg;
  const int64_t held = app.joyCnt;
  const int shown_before = app.scr_msg_put_cnt;
  WatchWindow(app);
  if (CountKeyWaitsDown(game)) app.joyTrg = app.joyCnt = 0;

  const int result = scr_go_sub(game, mode);

  NoticeFullPage(game, shown_before);
  app.joyTrg = pressed;
  app.joyCnt = held;
  app.scr_msg_draw_cnt_old = std::exchange(app.scr_msg_draw_cnt, 0);
  return result;
}

}  // namespace cathedrion
