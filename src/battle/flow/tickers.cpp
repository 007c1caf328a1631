/*
 * Advances the small counters behind the battle's moving parts: cards, message lines, pop-ups, the
 * combo number and the order bar. Each call takes one step, and finished entries are put into a
 * resting state that later calls pass over. Pop-ups are queued by AddAnimationReq and freed by
 * AddAnimationCtrl, which share a count of used rows.
 */
#include "battle/flow/tickers.h"

#include <algorithm>
#include <array>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "battle/flow/waits.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kOrderBarSlideFrames = 6;

bool IsSliding(const std::array<int16_t, 4>& icon) {
  return icon[order_icon::kMoving] != 0 || icon[order_icon::kPlace] != -1;
}

}  // namespace

void BtlDrawCardAnimetion(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    auto& flight = app.btl_ply_card_draw_time[slot];
    // Once the wait is over, the value moves by one towards 0 from either side, as in 3, 2, 1, 0
    // or -3, -2, -1, 0.
    if (!Wait(app.btl_ply_card_draw_wait[slot]) && flight != 0) flight += flight > 0 ? -1 : 1;

    float& slide = app.btl_tefuda_card_move_time[slot];
    // The time is a float, so the test is for 0 or less: 0.5 becomes -0.5 and still ends the
    // slide.
    if (slide != 0 && --slide <= 0)
      ClearEntry(slot, app.btl_tefuda_card_move_time, app.btl_tefuda_card_move_x,
                 app.btl_tefuda_card_move_y);
  }
}

void BtlMessageCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int line = 0; line < std::ssize(app.btl_msg_log_time); ++line) {
    if (WaitAtGameSpeed(game, app.btl_msg_log_time[line]) && app.btl_msg_log_time[line] == 0)
      Clear(app.btl_msg_log_tbl[line], app.btl_skl_msg_flg);
  }
}

void BtlTimeCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.btl_pha != BattleStep::kTimedWait && app.btl_pha != BattleStep::kAction) return;
  WaitAtGameSpeed(game, app.btlCountTime);
  WaitAtGameSpeed(game, app.btl_result_end_cnt);
}

void BtlCritiaclVibrationCtrl(gameSystem& game) {
  constexpr int kVibrationTime = 3;
  uint8_t& frames = game.gameLibWork.btlCritiaclVibrationWait;
  // Both tests together pick out the frame on which the wait runs out. Testing for 0 alone would
  // vibrate on each later frame too.
  if (Wait(frames) && frames == 0) vib_time_set(game, kVibrationTime);
}

void BtlComboDrawControl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.skl_combo_draw_num >= app.skl_combo_draw_num_sub || app.hitFadeTime != 0) return;
  // Climbs by two without overshooting: from 4 towards 7 it shows 6, then 7.
  app.skl_combo_draw_num = std::min<int>(app.skl_combo_draw_num + 2, app.skl_combo_draw_num_sub);
  app.hitFadeTime = kComboFadeFrames;
}

void AddAnimationReq(gameSystem& game, int pattern, int x, int y, int scale, int wait) {
  auto& app = game.gameLibWork;
  const auto row = std::ranges::find_if(
      app.addAnimationData, [](const auto& used) { return used[pop_up::kPattern] == -1; });
  if (row == app.addAnimationData.end()) return;
  // The values must follow the column order of pop_up, where the wait comes before the zoom,
  // unlike in the parameter list.
  std::ranges::copy(std::array{pattern, x, y, pop_up::kLifeFrames, wait, scale}, row->begin());
  ++app.addAnimationReqValue;
}

void AddAnimationCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  Wait(app.hihouListInvokedKoukaWait);
  if (app.addAnimationReqValue <= 0) return;
  for (auto& row : app.addAnimationData) {
    if (row[pop_up::kPattern] == -1) continue;
    // The life starts to count after the wait has gone. A wait of 5 and a life of 20 free the row
    // on the 25th call, or later if a pending scene holds the wait.
    if (row[pop_up::kWait] >= 1) {
      if (!IsScenePending(game)) --row[pop_up::kWait];
    } else if (--row[pop_up::kLife] <= 0) {
      row[pop_up::kPattern] = -1;
      --app.addAnimationReqValue;
    }
  }
}

void BtlActIcomMoveTimeCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int place = 0; place < kMaxBattlers; ++place) {
    auto& icon = app.keep_act_order_tbl[place];
    // Sets the icon to the battler now due at this place and restores the values that IsSliding
    // takes for rest.
    if (IsSliding(icon) && ++icon[order_icon::kTimer] >= kOrderBarSlideFrames)
      icon = {app.btl_act_order_tbl[place], 0, -1, 0};
  }
}

bool IsBtlActIconMove(gameSystem& game) {
  return std::ranges::any_of(game.gameLibWork.keep_act_order_tbl, IsSliding);
}

void BtlLoopEffectSpeedReset() {}

}  // namespace cathedrion
