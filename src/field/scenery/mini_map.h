#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the mini map when it is due; 1 when it did.
int mini_map_draw(gameSystem& game);

}  // namespace cathedrion
