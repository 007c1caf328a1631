#pragma once

namespace cathedrion {

struct gameSystem;

// Resets every effect slot and the request counters.
void efe_all_reset(gameSystem& game);

}  // namespace cathedrion
