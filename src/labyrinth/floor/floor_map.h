#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

constexpr int kFloorMapEffectLayer = 3;  // between the squares and their icons

// Draws the strip of the floor's squares `offset_y` below its place, and registers their keys.
void DrawFloorMap(gameSystem& game, int offset_y);
// Where on the display an effect lies on a square.
Pos2Int SquareEffectPosition(gameSystem& game, int column, int row);

}  // namespace cathedrion
