#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// At start-up: lets templates use the effects' components, and puts the spawners on "Particle" and
// "Particle2", keeping them in `Wk.touch_particle` and `particleReqObj`.
void AttachSceneEffects(gameSystem& game);

// Gives an effect an `EfeEndReq`, which destroys it after some battle time.
void EndEffectAfter(engine::Handle<engine::SceneObject> effect, float seconds);

}  // namespace cathedrion
