#include "effects/components/components.h"

namespace cathedrion {

void AttachSceneEffects(gameSystem&) {}

}  // namespace cathedrion
