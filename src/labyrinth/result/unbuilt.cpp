#include "labyrinth/result/encyclopedia.h"

namespace cathedrion {

int dungeon_button_draw(gameSystem&, int, bool, const ButtonData&) { return 0; }

int GetDungeonKaisouMax(gameSystem&, int, bool) { return 0; }

}  // namespace cathedrion
