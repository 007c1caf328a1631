#pragma once

#include <string_view>

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// Spawns the touch sparkle at a point of the view.
void make_particle(gameSystem& game, float x, float y);

// Spawns an effect at a world position.
engine::Handle<engine::SceneObject> efe_particle_set_sub(gameSystem& game, int no, float x, float y,
                                                         float z, float rot_y, float x_vec,
                                                         float size, float wait, engine::Vec3 tag,
                                                         engine::Vec3 tag2,
                                                         std::string_view par_name, int mode,
                                                         bool mo_flg, int sAreaY);

// Releases the recycled effects.
void RecycleEffectRelease(gameSystem& game);

// Releases the pooled effects; their numbers stay.
void PoolEffectRelease(gameSystem& game);

// Makes an effect that stays until its caller destroys it; null when there is no such effect.
engine::SceneObject* SpawnLastingEffect(gameSystem& game, int efe_no, engine::Vec3 position);

}  // namespace cathedrion
