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

// Has the spawner make an effect; null when there is no such effect.
engine::SceneObject* make_particle2(gameSystem& game, int fNo, float x, float y, float z, float sx, float sy, float sz, float rot_y, float x_vec, engine::Vec3 tag, engine::Vec3 tag2, engine::Vec3 mvec, float vol, std::string_view par_name, int mode, bool mo_flg, int sAreaY, bool allTopFlg);

// Takes back the count that was raised for an effect that will never play, if one was.
void UncountDroppedEffect(gameSystem& game, int efe_no);

// Makes a MoveEffect's particle at a point of the screen, on the present layer.
void PlaceScreenParticle(gameSystem& game, int efeID, int x, int y);

// The same, with a MoveEffect that takes it to another point.
void FlyScreenParticle(gameSystem& game, int efeID, int delayTime, int waitTime, int start_x, int start_y, int end_x, int end_y, int moveTime);

// Lets a looping effect run out.
void LoopEfeEnd(engine::SceneObject* efeObj);

}  // namespace cathedrion
