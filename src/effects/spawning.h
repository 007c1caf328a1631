#pragma once

namespace cathedrion {

struct gameSystem;

// Spawns the touch sparkle at a point of the view.
void make_particle(gameSystem& game, float x, float y);

}  // namespace cathedrion
