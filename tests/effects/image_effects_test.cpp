#include "effects/image_effects.h"

#include "effects/effect_fixture.h"
#include "effects/screen/camera_effects.h"
#include "effects/screen_shaders.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

using CameraEffects = EffectTest;

TEST_F(CameraEffects, ARampReachesItsValueAndSwitchesOffAtZero) {
  const auto& vortex = *GetCamera<engine::VortexEffect>(game);
  StartVortex(game, std::array{1, 999, 50});
  StartVortex(game, std::array{1, 90, 3});
  StartSepiaTone(game, std::array{1});
  DrawImageEffects(game);
  EXPECT_EQ(game.image_effect_list.size(), 1u);
  EXPECT_FLOAT_EQ(vortex.angle, 30);
  EXPECT_TRUE(GetCamera<engine::SepiaEffect>(game)->enabled());

  StartVortex(game, std::array{1, 0, 0});
  DrawImageEffects(game);
  EXPECT_FALSE(vortex.enabled());
  EXPECT_TRUE(game.image_effect_list.empty());
  ResetVortex(game);
  EXPECT_FALSE(GetCamera<engine::SepiaEffect>(game)->enabled());
}

TEST_F(CameraEffects, TheBloomFollowsTheQualityLevel) {
  const auto& bloom = *GetCamera<engine::BloomEffect>(game);
  app.scr_hensu[var::kMap] = 63;
  app.scr_hensu[var::kBloomPreset] = 23;
  for (const auto& [level, intensity] :
       {std::pair{quality_level::kHigh, 3.61f}, {quality_level::kStandard, 1.f}}) {
    Wk.qualityLevel = level;
    MapBloomSet(game);
    EXPECT_TRUE(bloom.enabled());
    EXPECT_FLOAT_EQ(bloom.intensity, intensity);
  }
  MapBloomOff(game, false);
  MapBloomSet(game);
  EXPECT_FALSE(bloom.enabled());
  MapBloomRset(game, false);
  EXPECT_TRUE(bloom.enabled());

  Wk.qualityLevel = quality_level::kSpeed;
  BtlBloomOn(game, -1);
  EXPECT_FALSE(bloom.enabled());
  EXPECT_EQ(game.cameraBloomIdx, -1);
}

TEST_F(CameraEffects, FadesCountFrames) {
  const auto& fade = *GetCamera<FadeShader>(game);
  StartShaderFade(game, false, 30);
  FadeInWhiteFog(game, 0, 0.5f);
  FadeOutWhiteFog(game, 10);
  Step(15);
  EXPECT_NEAR(fade.threshold, 0.5f, 0.04f);
  Step(17);
  EXPECT_FALSE(fade.enabled());
  EXPECT_TRUE(game.whiteFog->enabled());
  EXPECT_EQ(game.whiteFog->alpha, 0);
}

// What the component gives the camera for this picture, or nothing.
const engine::ImagePasses::Pass* PassOf(engine::Component& component) {
  static engine::ImagePasses passes;
  passes.Clear();
  component.OnImage(passes);
  return passes.passes().empty() ? nullptr : &passes.passes().front();
}

TEST_F(CameraEffects, TheFogsAndTheFadeDrawOverTheirLastPicture) {
  auto& fade = *GetCamera<FadeShader>(game);
  auto& wave = *GetCamera<WaveFog>(game);
  WhiteFog& mist = *game.whiteFog;
  mist.texture = engine::Texture::FromImage({1, 1, engine::Bytes(4, 255)});
  mist.FadeIn(0, 0.5f);
  fade.FadeIn(30);
  wave.SetEnabled(true);
  for (engine::Component* shader : std::initializer_list<engine::Component*>{&fade, &wave, &mist}) {
    ASSERT_NE(PassOf(*shader), nullptr);
    EXPECT_NE(PassOf(*shader)->history, nullptr);
    EXPECT_EQ(PassOf(*shader)->history->shrink, 1);
  }
  EXPECT_EQ(PassOf(mist)->material->GetTexture("_FogTex"), mist.texture);

  // Switched off, the fade forgets its picture and the mist keeps it.
  const auto faded = PassOf(fade)->history, misted = PassOf(mist)->history;
  for (engine::Component* shader : std::initializer_list<engine::Component*>{&fade, &mist}) {
    shader->SetEnabled(false);
    shader->SetEnabled(true);
  }
  EXPECT_NE(PassOf(fade)->history, faded);
  EXPECT_EQ(PassOf(mist)->history, misted);

  const auto trail = Make(R"({"type": "FeedbackEffect"})");
  EXPECT_EQ(PassOf(*trail->Get<FeedbackEffect>())->history->shrink, 2);
}

TEST_F(CameraEffects, AnInversionEndsWithItsEffect) {
  const auto effect = Make(R"({"type": "NegaEffect", "waitTime": 0.1, "negaTime": 9})");
  Step(10);
  EXPECT_TRUE(GetCamera<engine::InvertEffect>(game)->enabled());
  engine::Destroy(effect);
  Step();
  EXPECT_FALSE(GetCamera<engine::InvertEffect>(game)->enabled());
}

}  // namespace
}  // namespace cathedrion
