#include "field/scenery/treasure_boxes.h"
#include "field/scenery/mini_map.h"
#include "field/scenery/relic_tiles.h"

namespace cathedrion {

int mini_map_draw(gameSystem&) { return 0; }

void tile_hihou_description_ctrl(gameSystem&) {}

void tile_hihou_description_draw(gameSystem&, int) {}

const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(gameSystem&, int, int) { return nullptr; }

}  // namespace cathedrion
