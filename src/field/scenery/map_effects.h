#pragma once

namespace cathedrion {

struct gameSystem;

// Destroys the map's effects and particles.
void DeleteMapEffects(gameSystem& game);

// The strength of the map's white fog.
float GetWhiteFogAlpha(gameSystem& game);

}  // namespace cathedrion
