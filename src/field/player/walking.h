#pragma once

namespace cathedrion {

struct gameSystem;

// Empties the areas in which a tap does not make the player walk.
void clearTapMoveCancelArea(gameSystem& game);

}  // namespace cathedrion
