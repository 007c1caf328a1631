/*
 * Keeps a clock from the date service's time and runs the daily reset, the roulette countdown and
 * the harvest time on it. reward_daily_bonus_chk asks for the date, and StepDailyBonusCheck is
 * called until the answer is in, which ApplyServiceDate compares with the last reset in the system
 * save. `keepUtcTime` and `keepUtcLocalTime` are one pair, the same moment on both clocks, and
 * must be changed together, because getUtcTime reckons from their difference.
 */
#include "economy/daily_bonus.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "engine/system/clock.h"
#include "field/route/route_state.h"
#include "menus/driver.h"
#include "platform/game_time.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/random.h"
#include "shell/system_record.h"

namespace cathedrion {
namespace {

constexpr int64_t kMinuteLength = 60'000;
constexpr int64_t kDayLength = 24 * 60 * kMinuteLength;
constexpr int kDailySpins = 3;
constexpr int kHarvestToleranceMinutes = 50;

// The date of the last reset follows a mark that every reset clears.
constexpr int kResetYear = sys::kDailyResetDate + 1;
// The year before it takes two bytes.
constexpr int kResetMonth = sys::kDailyResetDate + 3;
constexpr int kResetDay = sys::kDailyResetDate + 4;

// Keeps the date without the hour, so a reset counts from midnight in Japan.
void StoreResetDate(gameSystem& game, const engine::DateTime& date) {
  auto& app = game.gameLibWork;
  bdat_set(app.sys_save, kResetYear, date.year, 2);
  app.sys_save[kResetMonth] = static_cast<int8_t>(date.month);
  app.sys_save[kResetDay] = static_cast<int8_t>(date.day);
  WriteSystemSave(game);
}

void StartNewDay(gameSystem& game, const engine::DateTime& now, int random_steps) {
  auto& app = game.gameLibWork;
  app.sys_save[sys::kDailyResetDate] = 0;
  app.sys_save[sys::kRouletteSpins] = kDailySpins;
  // The results are dropped; the calls only move the random sequence on, by a number that depends
  // on the time.
  for (int i = 0; i < random_steps; ++i) srnd(game);
  // Comes last because it also writes the system save, with the cleared mark and the new spins.
  StoreResetDate(game, now);
}

std::array<int, 6> TrustedTimeFields(gameSystem& game) {
  const engine::DateTime now = engine::ToDateTime(getUtcTime(game));
  return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

}  // namespace

void reward_daily_bonus_chk(gameSystem& game) {
  // Until an answer comes, the clock simply follows the device's.
  game.keepUtcTime = game.keepUtcLocalTime = engine::UnixMilliseconds();
  game.reward_daily_bonus_err = false;
  AskServiceDate(game, game.daily_date_question);
}

// The answer is the server's time when it was asked, so it is paired with the device's time of
// then: a resume while it was awaited has set the device's time anew.
bool StepDailyBonusCheck(gameSystem& game) {
  if (!IsDailyBonusCheckOpen(game)) return true;
  const int64_t asked_at = game.daily_date_question.asked_at;
  std::optional<int64_t> answer;
  if (!TakeServiceDate(game.daily_date_question, answer)) return false;
  if (answer) game.keepUtcLocalTime = asked_at;
  ApplyDailyBonusDate(game, answer);
  return true;
}

bool IsDailyBonusCheckOpen(const gameSystem& game) { return game.daily_date_question.open; }

// Without an answer only the error is noted: no day starts and the stored date stays.
void ApplyDailyBonusDate(gameSystem& game, std::optional<int64_t> answer) {
  game.reward_daily_bonus_err = !answer;
  if (answer) ApplyServiceDate(game, *answer);
}

void ApplyServiceDate(gameSystem& game, int64_t utc) {
  const auto& app = game.gameLibWork;
  game.keepUtcTime = utc;
  const int64_t in_japan = utc + engine::kJapanOffsetMilliseconds;
  const engine::DateTime now = engine::ToDateTime(in_japan);
  const engine::DateTime last = {.year = bdat_get(app.sys_save, kResetYear, 2),
                                 .month = app.sys_save[kResetMonth],
                                 .day = app.sys_save[kResetDay]};
  // Year 0 means that no reset was ever stored, so the first day starts at once.
  if (last.year == 0) return StartNewDay(game, now, now.minute);
  // An unreadable date is replaced by today's without granting a new day; the next one comes with
  // the next date.
  if (!engine::IsValid(last)) return StoreResetDate(game, now);
  // After a reset on the 3rd at 23:00, midnight of the 4th is 24 hours past the stored date and
  // starts a day. A date ahead of the present gives a negative difference and starts none.
  if (in_japan - engine::ToUnixMilliseconds(last) >= kDayLength)
    StartNewDay(game, now, now.minute + app.sys_save[sys::kDailyBonus]);
}

int64_t getUtcTime(gameSystem& game) {
  // If service time 10,000 was paired with device time 9,000, a device time of 9,500 gives 10,500.
  return game.keepUtcTime + engine::UnixMilliseconds() - game.keepUtcLocalTime;
}

void SetRouletteTime(gameSystem& game) {
  std::ranges::copy(TrustedTimeFields(game), game.gameLibWork.scr_hensu.begin() + var::kStoredTime);
}

int RouletteTimeGet(gameSystem& game, int mode) {
  const auto& app = game.gameLibWork;
  const auto field = std::span(app.scr_hensu).subspan(var::kStoredTime);
  const engine::DateTime start = {field[0], field[1], field[2], field[3], field[4], field[5]};
  if (!engine::IsValid(start)) return 0;
  const int64_t passed = getUtcTime(game) - engine::ToUnixMilliseconds(start);
  // A start a full day old, or an unknown `mode`, reads as no time left.
  if (passed >= kDayLength || mode < time_part::kHours || mode > time_part::kSeconds) return 0;
  const int64_t minutes = app.scr_hensu[var::kStoredDuration];
  const std::array left = {minutes / 60 - passed / (60 * kMinuteLength),
                           (minutes - passed / kMinuteLength) % 60,
                           (minutes * 60 - passed / 1000) % 60};
  // Past the end a part can turn negative and is shown as 0: of 90 minutes with 100 gone, the
  // minutes are (90 - 100) % 60 = -10.
  return std::max(0, static_cast<int>(left[mode]));
}

void syuukaku_time_keep(gameSystem& game) {
  const auto fields = TrustedTimeFields(game);
  // Year to minute, two bytes each; the seconds are dropped.
  for (int i = 0; i < 5; ++i) bdat_set(game.gameLibWork.sys_save, sys::kDate + 2 * i, fields[i], 2);
  WriteSystemSave(game);
}

void syuukaku_time_err_chk(gameSystem& game) {
  const auto field = [&](int i) {
    return bdat_get(game.gameLibWork.sys_save, sys::kDate + 2 * i, 2);
  };
  const engine::DateTime harvest = {field(0), field(1), field(2), field(3), field(4)};
  // No harvest has been stored yet.
  if (harvest.year == 0) return;
  // A harvest may lie up to 50 minutes ahead of the clock. Stored as 12:00, it is kept at 11:20
  // and replaced by the present at 11:00. Validity is tested first, as only a real date can be
  // converted.
  if (!engine::IsValid(harvest) || engine::ToUnixMilliseconds(harvest) - getUtcTime(game) >
                                       kHarvestToleranceMinutes * kMinuteLength)
    syuukaku_time_keep(game);
}

void takaraEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.shared_data.key_spr_not_draw = 0;
  app.sftKeyChg = soft_key_label::kMenu;
  app.sftKeyChg2 = soft_key_label::kMap;
  app.msgIcon = -1;
  // Returns to the phase kept in `bk_gamPha`, which must still hold it when the screen closes.
  app.gamPha = app.bk_gamPha;
  app.not_flip_cnt = 1;
  app.genCnt = app.selMnu = app.selGrp = app.selSys = app.selEqu = 0;
  app.ply_next_pos_wait = kTapPauseFrames;
  image_delete(game, image_slot::kSystem3);
  syuukaku_time_err_chk(game);
  clearKeyData(game);
  app.joy_wait = 3;
}

}  // namespace cathedrion
