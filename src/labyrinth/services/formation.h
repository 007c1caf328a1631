#pragma once

namespace cathedrion {

struct gameSystem;

// Who stands in which row, and the screen on which that is changed.

// Opens the screen.
void DungeonTairetuChgInit(gameSystem& game);

// One frame of it.
void DungeonTairetuChgCtrl(gameSystem& game);

// Draws it.
void DungeonTairetuChgDraw(gameSystem& game);

// Puts back the member who is picked, or else closes the screen.
void DungeonTairetuChgRet(gameSystem& game);

// The first party slot whose character stands in a row, or -1.
int GetThatPosChrIdx(gameSystem& game, int row);

// That character, or -1. In a party of fewer than three the middle means the back.
int GetThatPosChrID(gameSystem& game, int row);

// The character in the front row; 0 when there is none.
int GetFormationTopChr(gameSystem& game);

// The character in the back row; 0 when there is none.
int GetFormationBackChr(gameSystem& game);

// Lets the party run on to a square or into a battle, while the scenery slides past.
void BtlChrRunSet(gameSystem& game);

}  // namespace cathedrion
