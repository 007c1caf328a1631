#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the fallen enemies' dissolve. True while any had time left.
bool BtlDeathAlphaCtrl(gameSystem& game);

// Makes a dissolved chest whole.
void DungeonTakaraDissolveReset(gameSystem& game, int slot);

// One frame of the dissolve of what stands on the labyrinth's square.
void DungeonObjDeleteOnly(gameSystem& game);

}  // namespace cathedrion
