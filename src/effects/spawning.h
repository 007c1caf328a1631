#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

// Makes live copies of the effect templates. Positions are in world units and `wait` in seconds;
// `rot_y` turns the copy and `x_vec` mirrors its offset. Each answers null when there is no such
// template.
namespace cathedrion {

struct gameSystem;

// As `par_name`: the effect lies on the 2D screen.
constexpr std::string_view kFlatEffectName = "2D";

// The resource of an effect, "efe/ef007", and the name of its copies, "ef007(Clone)".
std::string EffectTemplateName(int efe_no);
std::string EffectObjectName(int efe_no);

// Spawns an effect for battler `mode` - 1, or on the depth line `sAreaY`.
engine::Handle<engine::SceneObject> efe_particle_set_sub(gameSystem& game, int no, float x, float y,
                                                         float z, float rot_y, float x_vec,
                                                         float size, float wait, engine::Vec3 tag,
                                                         engine::Vec3 tag2,
                                                         std::string_view par_name, int mode,
                                                         bool mo_flg, int sAreaY);

// The same for no battler, and with its sound.
engine::SceneObject* efe_particle_set(gameSystem& game, int no, float x, float y, float z,
                                      float rot_y, float x_vec, float size, float wait,
                                      engine::Vec3 tag, engine::Vec3 tag2,
                                      std::string_view par_name, int sAreaY);

// Spawns an effect with the present delay and size, and sets up all its parts.
engine::SceneObject* make_particle2(gameSystem& game, int fNo, float x, float y, float z, float sx,
                                    float sy, float sz, float rot_y, float x_vec, engine::Vec3 tag,
                                    engine::Vec3 tag2, engine::Vec3 mvec, float vol,
                                    std::string_view par_name, int mode, bool mo_flg, int sAreaY,
                                    bool allTopFlg);

// Makes an effect that stays until its caller ends it.
engine::SceneObject* SpawnLastingEffect(gameSystem& game, int efe_no, engine::Vec3 position);

// Lets a looping effect play out, twice as fast.
void LoopEfeEnd(engine::SceneObject* efeObj);

// Copies any template, and the same with a volume for its sounds.
engine::SceneObject* particle_obj_req(std::string_view fname);
engine::SceneObject* particle_obj_req(gameSystem& game, std::string_view fname, float vol);

// The volume of the effects' sounds by the option, from 0 to 1.
float EffectVolume(const gameSystem& game);

// Spawns the touch sparkle at a point of the view.
void make_particle(gameSystem& game, float x, float y);

// Makes a MoveEffect's particle at a point of the screen, on the present layer.
void PlaceScreenParticle(gameSystem& game, int efeID, int x, int y);

// The same, with a MoveEffect that takes it to another point.
void FlyScreenParticle(gameSystem& game, int efeID, int delayTime, int waitTime, int start_x,
                       int start_y, int end_x, int end_y, int moveTime);

// Takes back the count that was raised for an effect that will never play, as its end would.
void UncountDroppedEffect(gameSystem& game, int efe_no);

// The pool of the templates loaded last: the slot of an effect or -1, a slot's template, loading
// one as the newest, and releasing all.
int PoolEffectIdxGet(gameSystem& game, int efeNo);
engine::TemplatePtr PoolEffectGet(gameSystem& game, int idx);
engine::TemplatePtr PoolEffectSet(gameSystem& game, int efeNo);
void PoolEffectRelease(gameSystem& game);

// Whether an effect has a slot of its own, and is spawned with less set-up.
bool IsLiteParticleReq(int no);

// The same four for those slots. Loading answers with the slot, or -1.
int RecycleEffectIdxGet(gameSystem& game, int efeNo);
engine::TemplatePtr RecycleEffectGet(gameSystem& game, int idx);
int RecycleEffectInit(gameSystem& game, int efeNo);
void RecycleEffectRelease(gameSystem& game);

// Lets a looping effect run out.
void LoopEfeEnd(engine::SceneObject* efeObj);

}  // namespace cathedrion
