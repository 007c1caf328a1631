#pragma once

namespace cathedrion {

struct gameSystem;

// 1 when a character's box at (x, y) is within `ofs` pixels and a cell of what a view may show.
int chk_scr_area(gameSystem& game, int num, int x, int y, int ofs);

// The test of thinking and collision, which ignores the zoom. With `mod` 0 those that are always
// active pass; otherwise the box is a point.
int chk_scr_area(gameSystem& game, int num, int x, int y, int ofs, int mod);

// Whether a character is in the main view.
bool IsOnDispChar(gameSystem& game, int num);

// The scroll-stop area that holds a map pixel; 0 when none does.
int map_stop_area_chk(gameSystem& game, int x, int y);

// The area of the player, or during a message of the view. Outside all, it is 0 for `ret` 0, else
// -1.
int GetMapStopAreaView(gameSystem& game, int ret);

// `gchridx` when it is within `size` pixels of the player on both axes, else 0.
int rinsetu_chk(gameSystem& game, int gchridx, int size);

// Whether a map pixel is within the view's limits.
bool scroll_area_chk(gameSystem& game, int x, int y);

}  // namespace cathedrion
