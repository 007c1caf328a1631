/*
 * Gives the effect functions bodies that return at once: they draw nothing, spawn nothing and
 * change no state. Those with a result answer a value-initialised one, such as a null pointer,
 * zero, false or a default handle. A caller therefore sees a spawn that yielded no object, and
 * must check the result before using it. The parameters are unnamed because no body reads them.
 */
#include "effects/image_effects.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "effects/transitions.h"
#include "effects/work_table.h"
#include "shell/game_system.h"

namespace cathedrion {

SkillWorkData SkillWorkOf(gameSystem&, int) { return {}; }

void EnableMapBloom(gameSystem&) {}

void DisableWhiteFog(gameSystem&) {}

void MapBloomOff(gameSystem&, bool) {}

void ImageEffectRset(gameSystem&) {}

void ResetVortex(gameSystem&) {}

void ResetImageEfeList(gameSystem&) {}

void EndDialogBtlMapChk(gameSystem&, bool) {}

// Leaves the state of running effects as it was, so a caller cannot count on a cleared state
// afterwards.
void efe_all_reset(gameSystem&) {}

void efe_wait_set(gameSystem&, int) {}

void ImageEffectInit(gameSystem&) {}

void SwitchOffLayerFog(gameSystem&) {}

void make_particle(gameSystem&, float, float) {}

void BtlHihouKoukaHatudouEfectPlay(gameSystem&, int) {}

// Answers 0 for every request, whatever its arguments, and puts nothing in a queue.
int effect_request_sub(gameSystem&, int, int, int, int, int, int, float, int, engine::Vec3,
                       engine::Vec3, int, int) {
  return {};
}

void draw_2d_req(gameSystem&, int, int, int, int, int, int, int, int, int, int) {}

// The default handle matches the answer for an effect without a template, which callers have to
// handle anyway.
engine::Handle<engine::SceneObject> efe_particle_set_sub(gameSystem&, int, float, float, float,
                                                         float, float, float, float, engine::Vec3,
                                                         engine::Vec3, std::string_view, int, bool,
                                                         int) {
  return {};
}

void efe_control(gameSystem&) {}

void draw_3d_req(gameSystem&, int, int, int, int, int, int, bool) {}

void RecycleEffectRelease(gameSystem&) {}

// Drops no reference, so a template that the pool holds stays loaded.
void PoolEffectRelease(gameSystem&) {}

// The braces make a null pointer here. Test it before placing or turning the effect.
engine::SceneObject* SpawnLastingEffect(gameSystem&, int, engine::Vec3) { return {}; }

void MapVignetteOn(gameSystem&) {}

void MapVignetteOff(gameSystem&) {}

void FadeInWhiteFog(gameSystem&, float, float) {}

engine::SceneObject* make_particle2(gameSystem&, int, float, float, float, float, float, float,
                                    float, float, engine::Vec3, engine::Vec3, engine::Vec3, float,
                                    std::string_view, int, bool, int, bool) {
  return {};
}

// Lowers no count, just as `effect_request_sub` here raises none.
void UncountDroppedEffect(gameSystem&, int) {}

bool IsEffectCentred(gameSystem&, int) { return {}; }

void BtlBloomOn(gameSystem&, int) {}

void BtlVignetteOn(gameSystem&, int) {}
// The span is not read, so its length does not matter; an empty one is accepted too.
void StartTwirl(gameSystem&, std::span<const int>) {}

void StartVortex(gameSystem&, std::span<const int>) {}

void StartVignette(gameSystem&, std::span<const int>) {}

void StartBloom(gameSystem&, std::span<const int>) {}

void StartSepiaTone(gameSystem&, std::span<const int>) {}

void StartInvertColor(gameSystem&, std::span<const int>) {}

void FadeOutWhiteFog(gameSystem&, float) {}

void EnableWaveFog(gameSystem&, int, float, float, float) {}

void DisableWaveFog(gameSystem&) {}

void StartShaderFade(gameSystem&, bool, float) {}

void PlaceScreenParticle(gameSystem&, int, int, int) {}

void FlyScreenParticle(gameSystem&, int, int, int, int, int, int, int, int) {}

// The number is not checked against anything, so any value is accepted.
void efe_kill(gameSystem&, int) {}
void draw_2d_req_draw_sub(gameSystem&, int, int) {}

void draw_req_effect(gameSystem&) {}

void ImageEffectOff(gameSystem&) {}

void MapBloomSet(gameSystem&) {}

void MapVignetteSet(gameSystem&) {}

void MapDLightOn(gameSystem&) {}

void DrawImageEffects(gameSystem&) {}

void MoveWhiteFog(gameSystem&, int, int) {}

void effect_work_init(gameSystem&) {}
void draw_2d_req_init(gameSystem&) {}

engine::Handle<engine::SceneObject> Draw2dEfeSet(gameSystem&, int, int, int, int, int, int) {
  return {};
}

// The pointer is not dereferenced, so the null from `SpawnLastingEffect` can be passed straight
// in.
void LoopEfeEnd(engine::SceneObject*) {}

}  // namespace cathedrion
