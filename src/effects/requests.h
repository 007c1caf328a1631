#pragma once

namespace cathedrion {

struct gameSystem;

// Resets every effect slot and the request counters.
void efe_all_reset(gameSystem& game);

// Starts a warp's iris, centred on the player.
void efe_wait_set(gameSystem& game, int pha);

}  // namespace cathedrion
