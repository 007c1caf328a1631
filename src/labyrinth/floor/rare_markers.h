#pragma once

namespace cathedrion {

struct gameSystem;

// Puts a glitter on each rare square ahead.
void PieceRareEfeSet(gameSystem& game);
// Removes that of one square.
void PieceRareEfeRelease(gameSystem& game, int posX, int posY);
// Hides them while the floor map slides, and shows them otherwise.
void PieceRareEfeDraw(gameSystem& game);
// Removes them all.
void PieceRareEfeAllDelete(gameSystem& game);

}  // namespace cathedrion
