#pragma once

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Draws a labyrinth's row; answers the press offset.
int dungeon_button_draw(gameSystem& game, int mapID, bool popFlag, const ButtonData& btnData);

// The number of floors of a labyrinth.
int GetDungeonKaisouMax(gameSystem& game, int dungeonIdx, bool isMaxFloorChk);

// How often a labyrinth has been cleared.
int GetDungeonClearCount(gameSystem& game, int dungeonIdx);

// Whether karma can be chosen for it.
bool IsDungeonKarmaLVSet(gameSystem& game, int dungeonIdx);

// Whether the themes of a run on that map are drawn by lot.
bool IsRandomDeckDungeon(int mapID);

// The number of unlocked themes.
int GetDeckTypeMax(gameSystem& game);

}  // namespace cathedrion
