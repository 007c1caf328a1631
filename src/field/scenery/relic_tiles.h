#pragma once

namespace cathedrion {

struct gameSystem;

// The relic that the gallery shows on a cell, or -1.
int GetTileHihouID(gameSystem& game, int cell_x, int cell_y);

// The owned relic that the player has walked up to, or -1.
int GetTalkHihouID(gameSystem& game);

// The pattern of a relic's icon.
constexpr int GetHihouIconID(int hihouID) { return hihouID + 1775; }

// Opens the window that describes a tile's relic.
void tile_hihou_description_init(gameSystem& game);

// One frame of that window.
void tile_hihou_description_ctrl(gameSystem& game);

// Draws it.
void tile_hihou_description_draw(gameSystem& game, int hihouID);

}  // namespace cathedrion
