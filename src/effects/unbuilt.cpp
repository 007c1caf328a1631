#include "effects/image_effects.h"
#include "effects/transitions.h"

namespace cathedrion {

void efe_draw(gameSystem&) {}

void EnableMapBloom(gameSystem&) {}

}  // namespace cathedrion
