/*
 * The call is accepted and changes nothing in the game state.
 */
#include "field/movement/special_floors.h"

namespace cathedrion {

void mov_yuka_chk_init(gameSystem&) {}

}  // namespace cathedrion
