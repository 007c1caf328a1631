#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the mini map when it is due; 1 when it did.
int mini_map_draw(gameSystem& game);

// Draws the stop area whose corner is (sx_base, sy_base), with its top right at (draw_px, draw_py).
// 0 when there is no picture.
int mini_map_write(gameSystem& game, int mode, int sx_base, int sy_base, int map_px, int map_py,
                   int draw_px, int draw_py);

// Draws at (ofx, ofy) the exits within a window of the mini map.
void mini_map_parts_set(gameSystem& game, int sx, int sy, int size_x, int size_y, int ofx, int ofy);

}  // namespace cathedrion
