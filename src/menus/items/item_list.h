#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the bobbing page arrows, the left one at `x` and the right one at `a`.
void menu_allow_draw(gameSystem& game, int x, int a, int y);

}  // namespace cathedrion
