#pragma once

namespace cathedrion {

struct gameSystem;

// Chooses a direction and takes a step; true when the player glided.
bool WalkPlayer(gameSystem& game);

// The player's speed in pixels a frame.
int chr_mov_spd_get(gameSystem& game);

// Snaps a party slot to the grid of its speed.
void ply_pos_correct(gameSystem& game, int num, int spd);

// Empties the areas in which a tap does not make the player walk.
void clearTapMoveCancelArea(gameSystem& game);

// Whether a point of the screen is in one.
bool isTapMoveCancelArea(gameSystem& game, int x, int y);

// Whether the player has pinched the map.
bool IsMapPinched(gameSystem& game);

// Zooms back.
void ResetMapZoom(gameSystem& game);

}  // namespace cathedrion
