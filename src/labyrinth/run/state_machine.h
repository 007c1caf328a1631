#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the labyrinth.
void DungeonMenuCtrl(gameSystem& game);

// What the back key does in the labyrinth.
void DungeonMenuRet(gameSystem& game);

}  // namespace cathedrion
