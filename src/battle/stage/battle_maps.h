#pragma once

namespace cathedrion {

struct gameSystem;

// Loads a battle background.
void Btl3DMapLoad(gameSystem& game, int field, int random_index, int pattern);

}  // namespace cathedrion
