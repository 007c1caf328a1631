#pragma once

namespace cathedrion {

struct gameSystem;

// The first party slot whose character stands in a row, or -1.
int GetThatPosChrIdx(gameSystem& game, int row);

// The character in the front row; 0 when there is none.
int GetFormationTopChr(gameSystem& game);

// The character in the back row; 0 when there is none.
int GetFormationBackChr(gameSystem& game);

// Lets the party run into a battle.
void BtlChrRunSet(gameSystem& game);

// Opens the formation screen.
void DungeonTairetuChgInit(gameSystem& game);

// One frame of it.
void DungeonTairetuChgCtrl(gameSystem& game);

// Draws it.
void DungeonTairetuChgDraw(gameSystem& game);

}  // namespace cathedrion
