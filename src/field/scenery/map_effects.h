#pragma once

namespace cathedrion {

struct gameSystem;

// Destroys the map's effects and particles.
void DeleteMapEffects(gameSystem& game);

}  // namespace cathedrion
