/*
 * Puts the image effects on one camera, switched off, and runs commands that toggle or ramp them.
 * A Start function binds a wrapper to its camera component, reads the command's numbers and leaves
 * the wrapper in image_effect_list, which DrawImageEffects steps and prunes. ImageEffectInit has
 * to come first, since a wrapper without a component does nothing and is dropped at the next step.
 * The fogs and the shader fade bypass the list and are driven on their components directly.
 */
#include "effects/screen/camera_effects.h"

#include "effects/image_effects.h"
#include "effects/screen_shaders.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

template <class T>
T* AddSwitchedOff(engine::SceneObject& camera) {
  T* component = camera.Add<T>();
  component->SetEnabled(false);
  return component;
}

// The cast gives the different component types one common pointer type to loop over. A null entry,
// from a missing camera or component, is skipped.
template <class... T>
void SwitchOff(const gameSystem& game) {
  for (engine::Component* component : {static_cast<engine::Component*>(GetCamera<T>(game))...}) {
    if (component) component->SetEnabled(false);
  }
}

template <class Effect>
void BindToCamera(const gameSystem& game, SwitchedEffect<Effect>& wrapper) {
  wrapper.effect = GetCamera<Effect>(game);
}

template <class Wrapper>
void StartImageEffect(gameSystem& game, std::span<const int> num) {
  auto wrapper = std::make_shared<Wrapper>();
  // Binding has to precede Init, which switches the effect and reads its present value as the
  // start of the ramp.
  BindToCamera(game, *wrapper);
  wrapper->Init(num);
  game.image_effect_list.push_back(std::move(wrapper));
}

}  // namespace

EffectSystemState::EffectSystemState() : cameraVignette(std::make_shared<Vignette>()) {}

engine::SceneObject* EffectCamera(const gameSystem& game) { return game.gcam_tbl[1]; }

// For bloom, {1, 150, 30} means on, 1.5 and 30 frames. From 0 it adds 0.05 on each of 30 steps,
// and the 31st sets exactly 1.5 and ends. With no frames given, the first step jumps to the
// target.
void ImageEffect::Init(std::span<const int> num) {
  const auto given = [&](size_t index) { return index < num.size() ? num[index] : 0; };
  mode = given(0) != 0;
  param = static_cast<float>(given(1));
  time = given(2);
  cnt = 0;
  endFlag = false;
}

void ImageEffect::Draw(gameSystem& game) {
  for (const auto& entry : game.image_effect_list) entry->Run();
  // Finished entries go after the loop, because erasing during it would upset the iteration.
  Remove(game);
}

void ImageEffect::Remove(gameSystem& game) {
  std::erase_if(game.image_effect_list, [](const auto& entry) { return entry->endFlag; });
}

// Sharing one entry keeps two commands from ramping the same angle against each other. A newly
// added one has no effect yet; StartVortex binds it.
Vortex& ImageEffect::GetVortex(gameSystem& game) {
  for (const auto& entry : game.image_effect_list) {
    if (auto* vortex = dynamic_cast<Vortex*>(entry.get())) return *vortex;
  }
  return static_cast<Vortex&>(*game.image_effect_list.emplace_back(std::make_shared<Vortex>()));
}

void Bloom::DataSet(const BloomPreset& preset) {
  if (!effect) return;
  effect->intensity = preset.intensity;
  effect->threshold = preset.threshold;
  effect->blur_iterations = static_cast<int>(preset.blur_iterations);
  effect->blur_spread = preset.sample_distance;
  // The table gives colours from 0 to 255 and the effect takes 0 to 1.
  effect->threshold_color = {preset.red / 255, preset.green / 255, preset.blue / 255, 1};
  effect->quality = static_cast<int>(preset.quality);
  effect->blend_mode = static_cast<int>(preset.blend);
  SetEnabled(true);
}

void Vignette::DataSet(float Vignetting, float BlurredCorners) {
  if (!effect) return;
  effect->intensity = Vignetting;
  effect->blur = BlurredCorners;
  SetEnabled(true);
}

void ImageEffectInit(gameSystem& game) {
  // The whiteFog pointer also marks the camera as set up, so a second call adds no duplicate
  // components.
  if (engine::SceneObject* camera = EffectCamera(game); camera && !game.whiteFog) {
    game.whiteFog = AddSwitchedOff<WhiteFog>(*camera);
    AddSwitchedOff<WaveFog>(*camera);
    AddSwitchedOff<engine::BloomEffect>(*camera);
    AddSwitchedOff<engine::TwirlEffect>(*camera);
    AddSwitchedOff<engine::VortexEffect>(*camera);
    AddSwitchedOff<engine::SepiaEffect>(*camera);
    AddSwitchedOff<engine::InvertEffect>(*camera);
    AddSwitchedOff<engine::VignetteEffect>(*camera);
    AddSwitchedOff<FadeShader>(*camera);
  }
  // Comes after the components are added, since it looks the bloom up on the camera.
  MapBloomInit(game);
  MapBloomOff(game, false);
  MapVignetteInit(game);
  MapVignetteOff(game);
}

void SwitchOffLayerFog(gameSystem& game) {
  constexpr int kFirstFoglessLayer = 3;
  DisableWhiteFog(game);
  // Empty slots are passed over, and the lookup prevents a second FogOffCamera on the same camera.
  for (engine::SceneObject* camera : std::span(game.gcam_tbl).subspan(kFirstFoglessLayer)) {
    if (camera && !camera->Get<FogOffCamera>()) camera->Add<FogOffCamera>(game);
  }
}

void StartTwirl(gameSystem& game, std::span<const int> num) { StartImageEffect<Twirl>(game, num); }

void StartVortex(gameSystem& game, std::span<const int> num) {
  Vortex& vortex = ImageEffect::GetVortex(game);
  BindToCamera(game, vortex);
  // The ramp starts from the angle that the effect has now, so a new command takes over a running
  // vortex without a jump.
  vortex.Init(num);
}

void StartVignette(gameSystem& game, std::span<const int> num) {
  StartImageEffect<Vignette>(game, num);
}

void StartBloom(gameSystem& game, std::span<const int> num) { StartImageEffect<Bloom>(game, num); }

void StartSepiaTone(gameSystem& game, std::span<const int> num) {
  StartImageEffect<SepiaTone>(game, num);
}

void StartInvertColor(gameSystem& game, std::span<const int> num) {
  StartImageEffect<InvertColor>(game, num);
}

void DrawImageEffects(gameSystem& game) { ImageEffect::Draw(game); }

// Drops the wrappers in mid-ramp; the camera's effects keep the value and the switch that they
// have at that moment.
void ResetImageEfeList(gameSystem& game) { game.image_effect_list.clear(); }

void ResetVortex(gameSystem& game) {
  // Switching off keeps the angle, and a later ramp would start from it, so it is cleared here.
  if (auto* vortex = GetCamera<engine::VortexEffect>(game)) vortex->angle = 0;
  SwitchOff<engine::TwirlEffect, engine::SepiaEffect, engine::InvertEffect, engine::BloomEffect,
            engine::VignetteEffect, engine::VortexEffect, WaveFog, FadeShader, WhiteFog>(game);
}

void DisableWhiteFog(gameSystem& game) { SwitchOff<WhiteFog>(game); }

void FadeInWhiteFog(gameSystem& game, float time, float alpha) {
  if (game.whiteFog) game.whiteFog->FadeIn(static_cast<int>(time), alpha);
}

void FadeOutWhiteFog(gameSystem& game, float time) {
  if (game.whiteFog) game.whiteFog->FadeOut(static_cast<int>(time));
}

void FadeInWhiteFogFromClear(gameSystem& game, float time, float alpha) {
  if (!game.whiteFog) return;
  // A target of 0 would be a fade from clear to clear, so the fog is just switched off.
  if (alpha == 0) return game.whiteFog->FadeOut(0);
  // FadeIn starts from the present alpha, hence the reset to 0.
  game.whiteFog->AlphaReset(0);
  game.whiteFog->FadeIn(static_cast<int>(time), alpha);
}

void MoveWhiteFog(gameSystem& game, int x, int y) {
  if (!game.whiteFog) return;
  game.whiteFog->PosX = x;
  game.whiteFog->PosY = y;
}

void EnableWaveFog(gameSystem& game, int color, float blend, float waveSpeed, float waveWidth) {
  auto* fog = GetCamera<WaveFog>(game);
  if (!fog) return;
  fog->SetEnabled(true);
  fog->SetParamater(color, blend, waveSpeed, waveWidth);
}

void DisableWaveFog(gameSystem& game) { SwitchOff<WaveFog>(game); }

void StartShaderFade(gameSystem& game, bool fade_in, float time) {
  // After fading in, the shader stays on; after fading out, it switches itself off.
  if (auto* fade = GetCamera<FadeShader>(game)) fade_in ? fade->FadeIn(time) : fade->FadeOut(time);
}

}  // namespace cathedrion
