/*
 * Places copies of scene templates on the field and holds handles to them: glows that characters
 * carry, loose particle effects and two rains, one for the field and one for battles. A missing
 * template yields null, and the makers pass that on or skip the work. A glow stays visible by
 * renewal: OnUpdate marks it and shows it, and OnLateFrame consumes the mark or, finding none,
 * hides the object. The rains are made once by Reset and then switched through SetVisible, which
 * picks one of them by battleFlag.
 */
#include "field/scenery/map_effects.h"

#include "data/table_types.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/scene/template.h"
#include "engine/stage/particles.h"
#include "engine/system/screen.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kRainLayer = 1;
constexpr std::array kFoggyMaps = {15, 16};

engine::SceneObject* PlaceCopy(std::string_view name, engine::Vec3 position) {
  const auto source = engine::LoadTemplate(name);
  return source ? engine::Instantiate(*source, position, {}) : nullptr;
}

engine::ParticleSystem* MakeRain(std::string_view name, engine::Vec3 position) {
  auto* object = PlaceCopy(name, position);
  if (!object) return nullptr;
  object->SetLayerOfTree(kRainLayer);
  return object->GetInTree<engine::ParticleSystem>();
}

}  // namespace

MapEffect* MapEffect::Create(int efeID, float x, float y, float z) {
  auto* object = PlaceCopy("map_efe/MapEffect01", {x, y, z});
  if (!object) return nullptr;
  auto* effect = object->Add<MapEffect>();
  effect->efeID = efeID;
  effect->renderer = object->GetInTree<engine::Renderer>();
  return effect;
}

// Handles are emptied along with the objects, so the slots can take new glows. A handle that is
// already empty is passed over.
void MapEffect::AllDelete(std::span<engine::Handle<MapEffect>> effects) {
  for (auto& effect : effects) {
    if (effect) engine::Destroy(&effect->object());
    effect = nullptr;
  }
}

void MapEffect::SetPosition(float x, float y) {
  transform().SetPosition({x, y, transform().Position().z});
}

void MapEffect::OnUpdate() {
  updateFlag = true;
  object().SetActive(true);
  if (!fadeFlag) return;
  // The count goes up before it is used, so the first update already moves the value: a fade from
  // 1 to 0 over 4 updates shows 0.75 first, then 0.5.
  SetAlpha(engine::Lerp(startAlpha, nextAlpha, static_cast<float>(++fadeCount) / fadeTime));
  fadeFlag = fadeCount <= fadeTime;
}

void MapEffect::SetAlpha(float next) {
  alpha = next;
  ApplyColor();
}

void MapEffect::SetColor(engine::Color next) {
  if (next == color) return;
  color = next;
  ApplyColor();
}

void MapEffect::ApplyColor() {
  // The fade's alpha multiplies the colour's own, so a tint can change in the middle of a fade
  // without disturbing it: colour alpha 0.5 at fade alpha 0.5 shows 0.25.
  if (renderer) renderer->color = {color.r, color.g, color.b, color.a * alpha};
}

void MapEffect::OnFade(float next, int time) {
  // A fade of no length is applied at once. OnUpdate divides by fadeTime, so zero must not be
  // stored there.
  if (time <= 0) return SetAlpha(next);
  fadeFlag = true;
  fadeTime = time;
  fadeCount = 0;
  // Starting from the present alpha lets a new fade take over from a running one without a jump.
  startAlpha = alpha;
  nextAlpha = next;
}

void MapEffect::OnLateFrame() {
  if (!std::exchange(updateFlag, false)) object().SetActive(false);
}

void MapParticleManager::Draw(gameSystem& /*game*/, int id, float x, float y, float z, int layer) {
  auto* object = PlaceCopy(engine::Format("efe/ef{0}", id), {x, y, z});
  if (!object) return;
  object->SetLayerOfTree(layer);
  particles.push_back(object);
}

void MapParticleManager::AllDelete() {
  for (const auto& object : particles) engine::Destroy(object.get());
  particles.clear();
}

void RainManager::Reset() {
  const engine::Size screen = engine::ScreenSize();
  // A rain that still exists is kept, so calling Reset again makes no second copy.
  if (!mapRain) mapRain = MakeRain("efe/ef1002", {screen.width / 2.f, screen.height / 2.f, 1000});
  if (!battleRain) battleRain = MakeRain("efe/ef1003", {});
  SetVisible(false);
}

void RainManager::SetVisible(bool value) {
  // Both rains have to exist, or neither is touched.
  if (!mapRain || !battleRain) return;
  if (!value) {
    mapRain->object().SetActive(false);
    battleRain->object().SetActive(false);
    return;
  }
  engine::ParticleSystem& rain = battleFlag ? *battleRain : *mapRain;
  rain.object().SetActive(true);
  rain.Play();
  // A rain that has already run for START_TIME goes on from where it is; a younger one is moved
  // forward.
  if (rain.time() >= START_TIME) return;
  // It appears as if it had been raining for a while, in every layer of drops.
  for (engine::ParticleSystem* drops : rain.object().GetAllInTree<engine::ParticleSystem>())
    drops->Simulate(START_TIME);
}

void RainManager::OnBattleStart() {
  // The flag has to change first, because SetVisible chooses the rain by it.
  battleFlag = true;
  SetVisible(true);
}

void RainManager::OnBattleEnd() {
  battleFlag = false;
  SetVisible(true);
}

void DeleteMapEffects(gameSystem& game) {
  MapEffect::AllDelete(game.gameLibWork.gchr_efe_obj);
  game.gameLibWork.mapParticleManager.AllDelete();
}

// Fog needs a listed map and a quality setting above or other than low; then flag value 1 gives
// 0.2, 2 gives 0.7, and other values give none.
float GetWhiteFogAlpha(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!IsListed(kFoggyMaps, app.scr_hensu[var::kMap]) ||
      app.sys_save[sys::kQuality] == quality::kLow)
    return 0;
  const int thickness = app.scr_flg[flag::kThickFog];
  return thickness == 1 ? 0.2f : thickness == 2 ? 0.7f : 0;
}

}  // namespace cathedrion
