#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the choice of the run's theme.
void DungeonDeckSelectInit(gameSystem& game);

// One frame of it.
void DungeonDeckSelectCtrl(gameSystem& game);

// Draws it.
void DungeonDeckSelectDraw(gameSystem& game);

// Goes on with the chosen theme.
void DungeonDeckSelectEnd(gameSystem& game);

// What the back key does there.
void DungeonDeckSelectChgRet(gameSystem& game);

}  // namespace cathedrion
