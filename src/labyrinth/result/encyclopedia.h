#pragma once

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Draws a labyrinth's row; answers the press offset.
int dungeon_button_draw(gameSystem& game, int mapID, bool popFlag, const ButtonData& btnData);

// The number of floors of a labyrinth.
int GetDungeonKaisouMax(gameSystem& game, int dungeonIdx, bool isMaxFloorChk);

}  // namespace cathedrion
