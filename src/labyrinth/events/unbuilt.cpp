/*
 * Gives two presentation calls empty bodies, so calling them does nothing.
 */
#include "labyrinth/events/presentation.h"

namespace cathedrion {

void DEventBupDataClear(gameSystem&, int) {}

void DungeonEventBupRgbSet(gameSystem&, int) {}

}  // namespace cathedrion
