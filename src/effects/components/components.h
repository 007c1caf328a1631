#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// At start-up: puts the particle scripts on "Particle" and "Particle2" and the white fog on
// "camera 1", and keeps them in `Wk.touch_particle`, `particleReqObj` and `whiteFog`.
void AttachSceneEffects(gameSystem& game);

// Gives an effect an `EfeEndReq`, which destroys it after some battle time.
void EndEffectAfter(engine::Handle<engine::SceneObject> effect, float seconds);

}  // namespace cathedrion
