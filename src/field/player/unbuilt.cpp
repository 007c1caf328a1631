#include "field/player/walking.h"

namespace cathedrion {

void clearTapMoveCancelArea(gameSystem&) {}

}  // namespace cathedrion
