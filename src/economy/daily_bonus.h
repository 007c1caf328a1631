#pragma once

#include <cstdint>
#include <optional>

namespace cathedrion {

struct gameSystem;

// Asks for the date; once it is answered, a new day resets the daily counters.
void reward_daily_bonus_chk(gameSystem& game);
// Moves the check on without waiting for the network: true once it has ended, or when none is
// under way.
bool StepDailyBonusCheck(gameSystem& game);
// Whether a check waits for its answer.
bool IsDailyBonusCheckOpen(const gameSystem& game);
// What the date service answered to that, if anything.
void ApplyDailyBonusDate(gameSystem& game, std::optional<int64_t> answer);

// The same for an answer of the date service, in UTC milliseconds.
void ApplyServiceDate(gameSystem& game, int64_t utc);

// The service's time, advanced by the device's clock since; in UTC milliseconds.
int64_t getUtcTime(gameSystem& game);

// Starts the countdown of var::kStoredDuration.
void SetRouletteTime(gameSystem& game);

// The parts of the time left that `RouletteTimeGet` gives.
namespace time_part {
constexpr int kHours = 0;
constexpr int kMinutes = 1;
constexpr int kSeconds = 2;
}  // namespace time_part

// What is left of it: the `time_part` named by `mode`.
int RouletteTimeGet(gameSystem& game, int mode);

// Stores the present as the time of the harvest.
void syuukaku_time_keep(gameSystem& game);

// Stores it anew when the clock has been set back.
void syuukaku_time_err_chk(gameSystem& game);

// Closes a treasure screen.
void takaraEnd(gameSystem& game);

}  // namespace cathedrion
