/*
 * Both calls are empty: they change nothing and draw nothing.
 */
#include "field/scenery/relic_tiles.h"

namespace cathedrion {

void tile_hihou_description_ctrl(gameSystem&) {}

void tile_hihou_description_draw(gameSystem&, int) {}

}  // namespace cathedrion
