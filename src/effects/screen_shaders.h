#pragma once

#include <memory>
#include <vector>

#include "effects/components/game_component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/scene/task.h"
#include "engine/stage/image_effects.h"

// Components that work on a camera's whole picture, or on the scene's fog and lightmaps.
namespace cathedrion {

// Draws a camera's picture through a shader. One that keeps its last picture draws that through
// the shader onto each new one.
class ScreenShader : public engine::Component {
 public:
  // An opaque colour from 0xRRGGBB.
  static engine::Color ToRGBA(uint32_t val) { return engine::ColorFromRgb(static_cast<int>(val)); }

  void OnImage(engine::ImagePasses& passes) final;
  // Switched off, it forgets its last picture: switched on again, it starts from the next one.
  void OnDisable() override { accumTexture = nullptr; }

 protected:
  // What it keeps of its last picture: nothing, or that picture shrunk by this factor.
  static constexpr int kNoHistory = 0, kWholeHistory = 1, kHalfHistory = 2;

  ScreenShader(std::string_view shader, int history_shrink)
      : material(engine::MakeMaterial(shader)), history_shrink_(history_shrink) {}
  // Sets the material's values; false when they would leave the picture as it is.
  virtual bool Prepare() = 0;

  engine::MaterialPtr material;

 private:
  int history_shrink_;
  std::shared_ptr<engine::ImageHistory> accumTexture;
};

// Covers the picture with the last one in two tones as `threshold` goes from 0 to 1.
class FadeShader : public ScreenShader {
 public:
  FadeShader() : ScreenShader("Image/Fade", kWholeHistory) {}

  engine::Color color = ToRGBA(0x120e2a), color2 = ToRGBA(0xe8dcc0);
  float threshold = 0;

  // Over `time` frames. Fading out ends by switching the component off.
  void FadeIn(float time);
  void FadeOut(float time);
  // A fade has nothing to set.
  void SetParamater(uint32_t /*color*/, float /*blend*/, float /*waveSpeed*/, float /*waveWidth*/) {
  }

 private:
  bool Prepare() override;
  engine::Task Fade(bool fades_in, float time);
};

// A wavering fog of one colour.
class WaveFog : public ScreenShader {
 public:
  WaveFog() : ScreenShader("Image/WaveFog", kWholeHistory) {}

  engine::Color color = engine::kWhite;
  float blend = 1.2f;  // negative: it darkens
  float waveSpeed = 20, waveWidth = 0.005f;

  // Takes the colour and the blend. The waves stay as they are.
  void SetParamater(uint32_t rgb, float strength, float /*waveSpeed*/, float /*waveWidth*/);

 private:
  bool Prepare() override;
};

// A mist that scrolls with the map.
class WhiteFog : public ScreenShader {
 public:
  WhiteFog() : ScreenShader("Image/WhiteFog", kWholeHistory) {}

  engine::TexturePtr texture;  // the mist; without one the shader makes clouds of its own
  float waveSpeed = 0.02f;
  float alpha = 0;
  float PosX = 0, PosY = 0;  // how far the map has scrolled, in pixels

  // Over `time` frames. Only fading out at once switches the component off.
  void FadeIn(int time, float next);
  void FadeOut(int time);
  void AlphaReset(float value) { alpha = value; }

  // The mist keeps its last picture while it is switched off.
  void OnDisable() override {}

 private:
  bool Prepare() override;
  engine::Task Coroutine(float start, float end, int time);
};

// A heat haze.
class HeatFog : public ScreenShader {
 public:
  HeatFog() : ScreenShader("Image/HeatFog", kNoHistory) {}

  engine::TexturePtr noise;
  float power = 0.2f, speed = 0.1f, value = 0;

  void Read(const engine::Data& settings) override;

 private:
  bool Prepare() override;
};

// A trail of the frames before, turned and scaled about a point.
class FeedbackEffect : public ScreenShader {
 public:
  // A trail needs no sharp picture.
  FeedbackEffect() : ScreenShader("Image/Feedback", kHalfHistory) {}

  float blend = 0.1f;
  engine::Vec2 center{0.5f, 0.5f};
  float _aspect = 1, _scale = 1;
  float _rotation = 0;  // radians

  void Read(const engine::Data& settings) override;

 private:
  bool Prepare() override;
};

// The part of an effect that inverts the screen's colours for a while.
class NegaEffect : public GameComponent {
 public:
  using GameComponent::GameComponent;

  float waitTime = 0, negaTime = 0;
  bool completed = false;

  // Starts over.
  void Init();

  void Read(const engine::Data& settings) override;
  void OnStart() override { Init(); }
  void OnFrame() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::InvertEffect> invertColor;
  float waitCount = 0, negaCount = 0;
};

// Gives its camera the scene's fog while the game asks for fog.
class FogControl : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Asks for a fog between two distances, ends that, and tells whether it is asked for.
  static void FogInit(gameSystem& game, float Start, float End, float r, float g, float b);
  static void FogEnd(gameSystem& game);
  static bool FogModeGet(const gameSystem& game);
  static float& FogEndDistance();

  void BeforeRender() override;
  void AfterRender() override;

 private:
  bool revertFogState = false;
};

// Keeps that fog from its camera.
class FogOffCamera : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void BeforeRender() override;
  void AfterRender() override;
};

// Gives the scene its lightmaps and its reflection for as long as it exists.
class LightmapChanger : public engine::Component {
 public:
  std::vector<engine::TexturePtr> m_dir, m_light;
  engine::TexturePtr m_ReflectionProbe;

  void SetLightmap() const;
  std::vector<engine::Atmosphere::Lightmap> GetLightMapData() const;

  void Read(const engine::Data& settings) override;
  void OnStart() override { SetLightmap(); }
  void OnDestroy() override;
};

}  // namespace cathedrion
