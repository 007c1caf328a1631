#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the labyrinth.
void DungeonMenuCtrl(gameSystem& game);

// What the back key does in the labyrinth.
void DungeonMenuRet(gameSystem& game);

// Opens the labyrinth layer; `posSave` keeps where the player stands.
void DungeonMenuInit(gameSystem& game, bool posSave);

// Closes it; `isWarp` leads back to the home base.
void DungeonMenuEnd(gameSystem& game, bool isWarp);

// Destroys the effects of rare squares.
void PieceRareEfeAllDelete(gameSystem& game);

// Destroys the effects of an opening treasure box.
void TBoxOpenEfeDelete(gameSystem& game);

}  // namespace cathedrion
