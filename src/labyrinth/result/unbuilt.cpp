#include "labyrinth/result/encyclopedia.h"
#include "labyrinth/result/run_end.h"

namespace cathedrion {

int dungeon_button_draw(gameSystem&, int, bool, const ButtonData&) { return 0; }

int GetDungeonKaisouMax(gameSystem&, int, bool) { return 0; }

void DungeonClearHensuuSet(gameSystem&) {}

void DungeonZukanDataAdd(gameSystem&, int, int) {}

void DungeonEmyDeathCoinSet(gameSystem&) {}

void DungeonEndObjectDelete(gameSystem&) {}

}  // namespace cathedrion
