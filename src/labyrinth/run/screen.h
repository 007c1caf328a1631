#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the labyrinth; `isBtl` when it lies over a running battle.
void DungeonMenuDraw(gameSystem& game, bool isBtl);

}  // namespace cathedrion
