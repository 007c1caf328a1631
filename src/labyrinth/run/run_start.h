#pragma once

namespace cathedrion {

struct gameSystem;

// Shows the floor's banner.
void KaisouEfeSet(gameSystem& game);

}  // namespace cathedrion
