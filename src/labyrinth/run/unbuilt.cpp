#include "labyrinth/run/screen.h"
#include "labyrinth/run/state_machine.h"

namespace cathedrion {

void DungeonMenuCtrl(gameSystem&) {}

void DungeonMenuRet(gameSystem&) {}

void DungeonMenuDraw(gameSystem&, bool) {}

}  // namespace cathedrion
