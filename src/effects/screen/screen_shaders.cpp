/*
 * Feeds the full-screen shaders with their values and controls the scene's fog and lightmaps. For
 * a shader, OnImage asks Prepare to fill the material and adds a pass if it agrees, while fades
 * run as tasks that change the values between frames. The fog classes instead change shared scene
 * state around a camera's rendering and set it again afterwards, so the order of the before and
 * after calls matters.
 */
#include "effects/screen_shaders.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "effects/screen/camera_effects.h"
#include "engine/graphics/renderer.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// A setting that is not a string gives null, so a texture may be left out.
engine::TexturePtr TextureNamed(const engine::Data& name) {
  return name.is_string() ? engine::LoadTexture(name.AsString()) : nullptr;
}

}  // namespace

void ScreenShader::OnImage(engine::ImagePasses& passes) {
  // A false answer skips the pass for this frame without disabling the component.
  if (!Prepare()) return;
  // The history is made on first use, and just for shaders that ask for one, then kept for later
  // frames.
  if (history_shrink_ != kNoHistory && !accumTexture)
    accumTexture = std::make_shared<engine::ImageHistory>(engine::ImageHistory{history_shrink_});
  passes.Add(material, accumTexture);
}

void FadeShader::FadeIn(float time) {
  SetEnabled(true);
  StartTask(Fade(true, time));
}

void FadeShader::FadeOut(float time) {
  SetEnabled(true);
  StartTask(Fade(false, time));
}

engine::Task FadeShader::Fade(bool fades_in, float time) {
  threshold = fades_in ? 0 : 1;
  // Time is in frames. With 4, a fade in shows 0.25, 0.5, 0.75 and 1, then 1 for one more frame.
  // With 0, the first test already gives 1, so nothing is divided by zero.
  for (float count = 0; count <= time;) {
    const float share = ++count >= time ? 1 : count / time;
    threshold = fades_in ? share : 1 - share;
    co_await engine::NextFrame{};
  }
  // Fading out ends at threshold 0, and the pass is no longer needed.
  if (!fades_in) SetEnabled(false);
}

bool FadeShader::Prepare() {
  material->SetColor("_Color", color);
  material->SetColor("_Color2", color2);
  material->SetFloat("_Threshold", threshold);
  return true;
}

void WaveFog::SetParamater(uint32_t rgb, float strength, float, float) {
  color = ToRGBA(rgb);
  // Black turns the sign round: a strength of 0.4 reaches the shader as -0.4.
  blend = color == engine::kBlack ? -strength : strength;
}

bool WaveFog::Prepare() {
  material->SetColor("_Color", color);
  material->SetFloat("_Blend", blend);
  material->SetFloat("_WaveSpeed", waveSpeed);
  material->SetFloat("_WaveWidth", waveWidth);
  return true;
}

void WhiteFog::FadeIn(int time, float next) {
  SetEnabled(true);
  // Zero frames are handled here because Coroutine divides by the time.
  time == 0 ? AlphaReset(next) : StartTask(Coroutine(alpha, next, time));
}

void WhiteFog::FadeOut(int time) {
  // A timed fade leaves the component enabled, but Prepare stops its pass once alpha is no longer
  // above 0. A time of 0 switches it off at once.
  if (time != 0) return StartTask(Coroutine(alpha, 0, time));
  alpha = 0;
  SetEnabled(false);
}

engine::Task WhiteFog::Coroutine(float start, float end, int time) {
  for (int count = 0; count <= time;) {
    alpha = engine::Lerp(start, end, static_cast<float>(++count) / time);
    co_await engine::NextFrame{};
  }
}

bool WhiteFog::Prepare() {
  constexpr float kPixelsPerTexture = 960;
  material->SetTexture("_FogTex", texture);
  material->SetFloat("_WaveSpeed", waveSpeed);
  // Positions are in pixels and the shader wants a share of the texture, so 480 becomes 0.5.
  material->SetFloat("_PosX", PosX / kPixelsPerTexture);
  material->SetFloat("_PosY", PosY / kPixelsPerTexture);
  material->SetFloat("_Alpha", alpha);
  return alpha > 0;
}

void HeatFog::Read(const engine::Data& settings) {
  noise = TextureNamed(settings["noise"]);
  // The present value is passed as the fallback, so a missing setting leaves it as it was.
  power = settings["power"].AsFloat(power);
  speed = settings["speed"].AsFloat(speed);
  value = settings["value"].AsFloat();
}

bool HeatFog::Prepare() {
  if (noise) material->SetTexture("_NoiseTex", noise);
  material->SetFloat("_Power", power);
  material->SetFloat("_Speed", speed);
  material->SetFloat("_Value", value);
  return true;
}

void FeedbackEffect::Read(const engine::Data& settings) {
  blend = settings["blend"].AsFloat(blend);
  center = settings["center"].AsVec2(center);
  _aspect = settings["_aspect"].AsFloat(_aspect);
  _scale = settings["_scale"].AsFloat(_scale);
  _rotation = settings["_rotation"].AsFloat();
}

bool FeedbackEffect::Prepare() {
  const float cosine = std::cos(_rotation) * _scale, sine = std::sin(_rotation) * _scale;
  material->SetFloat("_Blend", blend);
  // A 2 by 2 matrix that turns and scales, with its second column divided by the aspect, which
  // must not be 0. No rotation, scale 2 and aspect 1.5 give 2, 0, 0 and about 1.33.
  material->SetVector("_Rotate", {cosine, -sine / _aspect, sine, cosine / _aspect});
  material->SetVector("_Center", {center.x, center.y});
  return true;
}

void NegaEffect::Init() {
  invertColor = GetCamera<engine::InvertEffect>(game_);
  waitCount = negaCount = 0;
  completed = false;
}

void NegaEffect::Read(const engine::Data& settings) {
  waitTime = settings["waitTime"].AsFloat();
  negaTime = settings["negaTime"].AsFloat();
}

void NegaEffect::OnFrame() {
  if (!invertColor || completed) return;
  // Waits first, then inverts, and the two times are counted separately. With a wait of 0.1 and
  // frames of 0.04, the third frame switches the inversion on at 0.12; a negaTime of 0.05 then
  // takes two more frames. The excess of the wait is not carried over.
  if (waitCount < waitTime) {
    waitCount += GameDeltaTime();
    if (waitCount >= waitTime) invertColor->SetEnabled(true);
  } else if (negaCount < negaTime) {
    negaCount += GameDeltaTime();
    completed = negaCount >= negaTime;
    if (completed) invertColor->SetEnabled(false);
  }
}

void NegaEffect::OnDestroy() {
  // The inversion belongs to the camera and would outlast this object if it were destroyed
  // halfway.
  if (invertColor) invertColor->SetEnabled(false);
}

void FogControl::FogInit(gameSystem& game, float Start, float End, float r, float g, float b) {
  // Just the wish for fog is noted here with its values; BeforeRender switches it on for a camera.
  game.fogModeFlg = true;
  engine::Atmosphere& air = engine::SceneAtmosphere();
  air.fog_color = {r, g, b, 1};
  air.fog_start = Start;
  air.fog_end = End;
}

void FogControl::FogEnd(gameSystem& game) { game.fogModeFlg = false; }

bool FogControl::FogModeGet(const gameSystem& game) { return game.fogModeFlg; }

float& FogControl::FogEndDistance() { return engine::SceneAtmosphere().fog_end; }

void FogControl::BeforeRender() {
  // Keeps the scene's previous switch for AfterRender, so this camera's fog does not leak into
  // others.
  revertFogState = std::exchange(engine::SceneAtmosphere().fog, game_.fogModeFlg);
}

void FogControl::AfterRender() { engine::SceneAtmosphere().fog = revertFogState; }

void FogOffCamera::BeforeRender() { engine::SceneAtmosphere().fog = false; }

// Goes back to the game's own fog flag and not to a saved state, unlike FogControl.
void FogOffCamera::AfterRender() { engine::SceneAtmosphere().fog = game_.fogModeFlg; }

void LightmapChanger::SetLightmap() const {
  engine::SceneAtmosphere().lightmaps = GetLightMapData();
  engine::SceneAtmosphere().reflection = m_ReflectionProbe;
  // Index 0 points the renderer at the first entry of the list that was just installed.
  if (auto* renderer = object().GetInTree<engine::Renderer>()) renderer->lightmap_index = 0;
}

std::vector<engine::Atmosphere::Lightmap> LightmapChanger::GetLightMapData() const {
  std::vector<engine::Atmosphere::Lightmap> lightmaps;
  // The length follows m_light. With two of those and one m_dir, the second pair has a null
  // direction texture.
  for (size_t i = 0; i < m_light.size(); ++i)
    lightmaps.push_back({i < m_dir.size() ? m_dir[i] : nullptr, m_light[i]});
  return lightmaps;
}

void LightmapChanger::Read(const engine::Data& settings) {
  for (const engine::Data& name : settings["m_dir"].items()) m_dir.push_back(TextureNamed(name));
  for (const engine::Data& name : settings["m_light"].items())
    m_light.push_back(TextureNamed(name));
  m_ReflectionProbe = TextureNamed(settings["m_ReflectionProbe"]);
}

void LightmapChanger::OnDestroy() {
  // The scene's list holds these textures too, so it is emptied along with the object's own
  // references.
  engine::SceneAtmosphere().lightmaps.clear();
  std::ranges::fill(m_dir, nullptr);
  std::ranges::fill(m_light, nullptr);
}

}  // namespace cathedrion
