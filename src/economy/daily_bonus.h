#pragma once

namespace cathedrion {

struct gameSystem;

// Checks the date, and resets the daily counters on a new day.
void reward_daily_bonus_chk(gameSystem& game);

}  // namespace cathedrion
