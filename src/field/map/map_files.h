#pragma once

namespace cathedrion {

struct gameSystem;

// Loads a map's attributes and tile sheets.
void gctrl_map_png_set(gameSystem& game, int map_no, int pla_no);

}  // namespace cathedrion
