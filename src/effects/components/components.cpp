/*
 * Ties the names used in effect templates to the C++ classes that carry them out, then sets up the
 * two spawner objects. AttachSceneEffects drives it all: four grouped helpers register the
 * components, RegisterBehaviour adds the animator state behaviours, and the spawners are attached
 * last and stored for the rest of the game to reach. EndEffectAfter stands apart and works on an
 * effect that already exists.
 */
#include "effects/components/components.h"

#include "effects/components/followers.h"
#include "effects/components/keyframes.h"
#include "effects/components/lifetimes.h"
#include "effects/components/movers.h"
#include "effects/components/setters.h"
#include "effects/components/spawners.h"
#include "effects/components/state_behaviours.h"
#include "effects/components/surfaces.h"
#include "effects/components/timing.h"
#include "effects/screen_shaders.h"
#include "engine/scene/template.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

using engine::RegisterComponent;

// The string is the key that templates use and the type is what gets built. A class can be renamed
// freely as long as its string stays, but a changed string cuts off the templates that still use
// the old one.
void RegisterLifetimes(gameSystem& game) {
  RegisterComponent<star>("star", game);
  RegisterComponent<star2>("star2", game);
  RegisterComponent<star3>("star3", game);
  RegisterComponent<star4>("star4", game);
  RegisterComponent<menu_star>("menu_star", game);
  RegisterComponent<starSclipt>("starSclipt", game);
  RegisterComponent<passiveCtrl>("passiveCtrl", game);
  RegisterComponent<EfeEndReq>("EfeEndReq");
}

void RegisterMotion(gameSystem& game) {
  RegisterComponent<chr_mov>("chr_mov", game);
  RegisterComponent<tag_mov>("tag_mov", game);
  RegisterComponent<chr_scale>("chr_scale", game);
  RegisterComponent<chr_rot>("chr_rot", game);
  RegisterComponent<tag_rot>("tag_rot", game);
  RegisterComponent<motion>("motion", game);
  RegisterComponent<SklMotion>("SklMotion", game);
  RegisterComponent<AnimatorParametersSetter>("AnimatorParametersSetter");
  RegisterComponent<AnimatorUpdate>("AnimatorUpdate");
  RegisterComponent<Move>("Move");
  RegisterComponent<Move2>("Move2");
  RegisterComponent<DropItemMove>("DropItemMove");
  RegisterComponent<EasingMove>("EasingMove", game);
  RegisterComponent<EFE_ParticleAction>("EFE_ParticleAction");
}

void RegisterFollowers(gameSystem& game) {
  RegisterComponent<parts_in_effect>("parts_in_effect", game);
  RegisterComponent<parts_pos_mov>("parts_pos_mov", game);
  // `parts_stalker` is an alias of `parts_stalkerMov`, so these two template names build the same
  // class.
  RegisterComponent<parts_stalker>("parts_stalker", game);
  RegisterComponent<parts_stalker2>("parts_stalker2", game);
  RegisterComponent<parts_stalkerMov>("parts_stalkerMov", game);
  RegisterComponent<parts_stalkerMov2>("parts_stalkerMov2", game);
  RegisterComponent<parts_stalkerPosLock>("parts_stalkerPosLock", game);
  // From here on the classes derive from engine::Component directly and have no constructor that
  // takes the game, so it is not passed.
  RegisterComponent<ObjStalker>("ObjStalker");
  RegisterComponent<ObjStalkerXZ>("ObjStalkerXZ");
  RegisterComponent<FollowAura>("FollowAura");
  RegisterComponent<LookAt>("LookAt");
  RegisterComponent<SM_randomPosition>("SM_randomPosition");
}

void RegisterLookAndSound(gameSystem& game) {
  RegisterComponent<col_set>("col_set", game);
  RegisterComponent<EFE_MeshAnime>("EFE_MeshAnime");
  RegisterComponent<Lighting>("Lighting");
  RegisterComponent<LightingWait>("LightingWait");
  RegisterComponent<SeWait>("SeWait");
  RegisterComponent<SeRepeat>("SeRepeat", game);
  RegisterComponent<SlowEffect>("SlowEffect", game);
  RegisterComponent<SlowEffects>("SlowEffects", game);
  RegisterComponent<SortEffect>("SortEffect");
  RegisterComponent<SortingGroupUpdater>("SortingGroupUpdater");
  RegisterComponent<MenuEfeSizeChg>("MenuEfeSizeChg", game);
  RegisterComponent<ParticleMaterialSetter>("ParticleMaterialSetter", game);
  RegisterComponent<LettraMaterialSetter>("LettraMaterialSetter", game);
  RegisterComponent<TextSetter>("TextSetter", game);
  RegisterComponent<DebDat>("DebDat");
  RegisterComponent<NegaEffect>("NegaEffect", game);
  RegisterComponent<HeatFog>("HeatFog");
  RegisterComponent<FeedbackEffect>("FeedbackEffect");
  RegisterComponent<FogControl>("FogControl", game);
  RegisterComponent<FogOffCamera>("FogOffCamera", game);
  RegisterComponent<LightmapChanger>("LightmapChanger");
}

template <class T>
void RegisterBehaviour(std::string_view type) {
  // Registers a factory, not an instance: a call makes a new T and hands it over through the
  // unique_ptr, so two behaviours of one type share no fields.
  engine::RegisterStateBehaviour(type, [] { return std::make_unique<T>(); });
}

// An object that the scene already has under this name is reused, and a new one is made only when
// the search finds none.
engine::SceneObject& FindOrCreate(std::string_view name) {
  engine::SceneObject* object = engine::FindObject(name);
  return object ? *object : *engine::CreateObject(name);
}

}  // namespace

void AttachSceneEffects(gameSystem& game) {
  // Registration goes first, so the names are already known when the spawners come into being.
  RegisterLifetimes(game);
  RegisterMotion(game);
  RegisterFollowers(game);
  RegisterLookAndSound(game);
  RegisterBehaviour<AnimatorParticleCreater>("AnimatorParticleCreater");
  RegisterBehaviour<AnimatorMultipleParticleCreater>("AnimatorMultipleParticleCreater");
  RegisterBehaviour<AnimatorParametersChanger>("AnimatorParametersChanger");
  RegisterBehaviour<AnimatorParametersCopy>("AnimatorParametersCopy");

  Wk.touch_particle = FindOrCreate("Particle").Add<ParticleScript>(game);
  game.particleReqObj = FindOrCreate("Particle2").Add<ParticleScript2>(game);
  // Both fields lead to the one ParticleScript2 on "Particle2". Code that replaces one must
  // replace the other, or they will point to different spawners.
  game.particleSclipt2 = game.particleReqObj;
}

void EndEffectAfter(engine::Handle<engine::SceneObject> effect, float seconds) {
  // A handle that is empty, or whose effect has gone, makes this do nothing, so callers need not
  // test it first.
  if (effect) effect->Add<EfeEndReq>()->wait = seconds;
}

}  // namespace cathedrion
