/*
 * Gives two functions empty bodies: calling them does nothing.
 */
#include "effects/components/components.h"

namespace cathedrion {

void AttachSceneEffects(gameSystem&) {}

void EndEffectAfter(engine::Handle<engine::SceneObject>, float) {}

}  // namespace cathedrion
