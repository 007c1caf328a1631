#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the dialog of the sheep cards.
void SheepCardDialogInit(gameSystem& game);
// One frame of it: in a battle it takes a card into the hand, elsewhere it discards one.
void SheepCardDialogCtrl(gameSystem& game);
// Draws it.
void SheepCardDialogDraw(gameSystem& game);
// Draws the three slots of a header, with keys from `key` on; 0 registers none.
void MenuSheepCardDraw(gameSystem& game, int x, int y, int key);
// Moves the cursor off an empty slot.
void SheepCursorReset(gameSystem& game);
// The card in a slot, or -1.
int GetSheepCardID(gameSystem& game, int idx);
// Whether the hand is full.
bool IsBtlTefudaMax(gameSystem& game);

}  // namespace cathedrion
