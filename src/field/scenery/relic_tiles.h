#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the window that describes a tile's relic.
void tile_hihou_description_ctrl(gameSystem& game);

// Draws that window.
void tile_hihou_description_draw(gameSystem& game, int hihouID);

}  // namespace cathedrion
