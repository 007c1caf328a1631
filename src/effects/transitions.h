#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the running screen transitions.
void efe_draw(gameSystem& game);

}  // namespace cathedrion
