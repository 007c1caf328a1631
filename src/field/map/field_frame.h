#pragma once

namespace cathedrion {

struct gameSystem;

// Whether an event holds the player.
bool Scr_lock_chk(gameSystem& game);

}  // namespace cathedrion
