/*
 * Checks the full-screen effects of the camera, the fogs and the lights that the game switches for
 * maps, battles and scripts. The Start calls with an array put entries into image_effect_list, and
 * DrawImageEffects advances these by one step per call and removes the finished ones. The shader
 * fades and the white fog count engine frames through Step instead. Bloom, vignette and light
 * settings come from tables looked up by map, field or preset, and the tests also go past the ends
 * of those tables.
 */
#include "effects/image_effects.h"

#include <tuple>
#include <vector>

#include "data/battle_tables.h"
#include "effects/effect_fixture.h"
#include "effects/screen/camera_effects.h"
#include "effects/screen_shaders.h"
#include "engine/graphics/light.h"
#include "field/scenery/light_control.h"
#include "field/scenery/lights.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

using CameraEffects = EffectTest;

// A second vortex replaces the first: had the 50-step one stayed, the list would hold two entries.
// One step of the new one gives 90 / 3 = 30. The sepia entry leaves the list after this step, but
// the effect itself stays on.
TEST_F(CameraEffects, ARampReachesItsValueAndSwitchesOffAtZero) {
  const auto& vortex = *GetCamera<engine::VortexEffect>(game);
  StartVortex(game, std::array{1, 999, 50});
  StartVortex(game, std::array{1, 90, 3});
  StartSepiaTone(game, std::array{1});
  DrawImageEffects(game);
  EXPECT_EQ(game.image_effect_list.size(), 1u);
  EXPECT_FLOAT_EQ(vortex.angle, 30);
  EXPECT_TRUE(GetCamera<engine::SepiaEffect>(game)->enabled());

  // The target decides here, not the leading 1: a ramp that ends at 0 switches the effect off.
  // Zero steps means that it ends in the next draw.
  StartVortex(game, std::array{1, 0, 0});
  DrawImageEffects(game);
  EXPECT_FALSE(vortex.enabled());
  EXPECT_TRUE(game.image_effect_list.empty());
  // No sepia call has been made since it was last seen enabled, yet sepia is off too once
  // ResetVortex has run.
  ResetVortex(game);
  EXPECT_FALSE(GetCamera<engine::SepiaEffect>(game)->enabled());
}

TEST_F(CameraEffects, TheBloomFollowsTheQualityLevel) {
  const auto& bloom = *GetCamera<engine::BloomEffect>(game);
  app.scr_hensu[var::kMap] = 63;
  app.scr_hensu[var::kBloomPreset] = 23;
  // Map and preset stay the same, so the change in intensity comes from the quality level alone.
  for (const auto& [level, intensity] :
       {std::pair{quality_level::kHigh, 3.61f}, {quality_level::kStandard, 1.f}}) {
    Wk.qualityLevel = level;
    MapBloomSet(game);
    EXPECT_TRUE(bloom.enabled());
    EXPECT_FLOAT_EQ(bloom.intensity, intensity);
  }
  // MapBloomOff holds against a later MapBloomSet; it takes MapBloomRset to lift it.
  MapBloomOff(game, false);
  MapBloomSet(game);
  EXPECT_FALSE(bloom.enabled());
  MapBloomRset(game, false);
  EXPECT_TRUE(bloom.enabled());

  // At the speed level a battle gets no bloom, and the index of -1 records that no camera has one.
  Wk.qualityLevel = quality_level::kSpeed;
  BtlBloomOn(game, -1);
  EXPECT_FALSE(bloom.enabled());
  EXPECT_EQ(game.cameraBloomIdx, -1);
}

// A script may choose a bloom row beyond the table, which gets the settings of no row, and a
// battle may stand on a field beyond the table, which blooms as the first field does.
TEST_F(CameraEffects, RowsAndFieldsBeyondTheTables) {
  const auto& bloom = *GetCamera<engine::BloomEffect>(game);
  Wk.qualityLevel = quality_level::kHigh;
  app.scr_hensu[var::kMap] = 1;
  // Presets count from 1, so the stored row is the preset less 1: preset 25 uses row 24, and 26
  // asks for row 25, which does not exist. The index is still stored as asked, while intensity and
  // threshold become 0. 32767 is the largest value the script variable can hold.
  for (const auto& [chosen, intensity, threshold] :
       {std::tuple{25, -0.03f, 0.01f}, {26, 0.f, 0.f}, {32767, 0.f, 0.f}}) {
    SCOPED_TRACE(chosen);
    app.scr_hensu[var::kBloomPreset] = static_cast<int16_t>(chosen);
    MapBloomSet(game);
    EXPECT_EQ(game.cameraBloomTblIdx, chosen - 1);
    EXPECT_TRUE(bloom.enabled());
    EXPECT_FLOAT_EQ(bloom.intensity, intensity);
    EXPECT_FLOAT_EQ(bloom.threshold, threshold);
    EXPECT_FLOAT_EQ(bloom.threshold_color.g, 1);
  }

  for (const int field : {-1, 11, 200}) {
    SCOPED_TRACE(field);
    // The preset is still 32767 from the loop above, so this puts the row index back to 32766.
    // Each field must then bring it to the first field's row by itself.
    MapBloomSet(game);
    BtlBloomOn(game, field);
    EXPECT_EQ(game.cameraBloomTblIdx, GDAT::btbgBloomTbl[0]);
    EXPECT_TRUE(bloom.enabled());
    EXPECT_FLOAT_EQ(bloom.intensity, -0.4f);
  }
}

TEST_F(CameraEffects, FadesCountFrames) {
  const auto& fade = *GetCamera<FadeShader>(game);
  // The tolerance of 0.04 is a little more than one step of 1 / 30. After 15 + 17 = 32 frames the
  // fade is past its end and off, while the fog, faded over 10 frames, has reached 0 but stays
  // enabled.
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
  // The list is shared between calls, so the returned pointer is good until the next PassOf.
  // Callers that compare two pictures copy the history out first.
  static engine::ImagePasses passes;
  passes.Clear();
  component.OnImage(passes);
  return passes.passes().empty() ? nullptr : &passes.passes().front();
}

TEST_F(CameraEffects, TheFogsAndTheFadeDrawOverTheirLastPicture) {
  auto& fade = *GetCamera<FadeShader>(game);
  auto& wave = *GetCamera<WaveFog>(game);
  WhiteFog& mist = *game.whiteFog;
  // A single pixel of four bytes is enough, as the test checks which texture the material holds
  // and not what it shows.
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
  // The feedback trail keeps its last picture at a shrink of 2, where the three shaders above use
  // 1.
  EXPECT_EQ(PassOf(*trail->Get<FeedbackEffect>())->history->shrink, 2);
}

// The 9 seconds of inversion are far from over after 10 steps, so it is the destruction of the
// effect that has to switch the camera's inversion off.
TEST_F(CameraEffects, AnInversionEndsWithItsEffect) {
  const auto effect = Make(R"({"type": "NegaEffect", "waitTime": 0.1, "negaTime": 9})");
  Step(10);
  EXPECT_TRUE(GetCamera<engine::InvertEffect>(game)->enabled());
  engine::Destroy(effect);
  Step();
  EXPECT_FALSE(GetCamera<engine::InvertEffect>(game)->enabled());
}

// The search begins at start and moves on by ofs. From 0 by 2 it sees 5, 7 and 9, so 7 is found
// and 1 is not; from 1 by 1 it misses the 5 at the front. A start at the last element still checks
// it, and a start equal to the table's size finds nothing.
TEST_F(CameraEffects, AreaTablesAreSearchedAtTheirSteps) {
  const std::vector<int16_t> table = {5, 1, 7, 2, 9};
  struct Case {
    int area, start, ofs;
    bool found;
  };
  for (const Case& each : {Case{7, 0, 2, true},
                           {1, 0, 2, false},
                           {9, 1, 1, true},
                           {5, 1, 1, false},
                           {2, 1, 2, true},
                           {9, 4, 2, true},
                           {3, 0, 1, false},
                           {5, 5, 1, false}}) {
    EXPECT_EQ(IsMapBloomSetArea(each.area, table, each.start, each.ofs), each.found)
        << each.area << " from " << each.start << " by " << each.ofs;
  }
  // Only the areas of (area, row) pairs are looked at.
  const std::vector<int16_t> pairs = {3, 10, 5, 11, 10, 12};
  // The result is the position in the flat table, not the number of the pair: area 5 is in the
  // second pair and gives 2. Area 10 must give 4, although a row number 10 already stands at
  // position 1.
  for (const auto& [area, at] : {std::pair{3, 0}, {5, 2}, {10, 4}, {11, -1}, {12, -1}, {4, -1}}) {
    EXPECT_EQ(MapBloomSetAreaGet(area, pairs), at) << area;
  }
  EXPECT_EQ(MapVignetteSetAreaGet(5, pairs), 2);
  // An area that ends a table is found too; it is the row lookup that has no row for it.
  EXPECT_EQ(MapBloomSetAreaGet(7, std::vector<int16_t>{3, 10, 7}), 2);
  // An empty table gives -1, the same answer as an area that is not listed.
  EXPECT_EQ(MapLightSetAreaGet(0, std::vector<int16_t>{}), -1);
}

// Steps are measured from the value at the start. Bloom goes from 0.2 to 1 in four steps of 0.2,
// the vignette from 0 to 0.4 in two of 0.2, and the twirl from 10 to 70 in three of 20. An entry
// with n steps leaves the list in draw n + 1, so the three leave in the third, fourth and fifth
// draws.
TEST_F(CameraEffects, BloomAndVignetteRampInPercentAndTwirlInDegrees) {
  auto& bloom = *GetCamera<engine::BloomEffect>(game);
  auto& vignette = *GetCamera<engine::VignetteEffect>(game);
  auto& twirl = *GetCamera<engine::TwirlEffect>(game);
  bloom.intensity = 0.2f;
  vignette.intensity = 0;
  twirl.angle = 10;
  StartBloom(game, std::array{1, 100, 4});
  StartVignette(game, std::array{1, 40, 2});
  StartTwirl(game, std::array{1, 70, 3});
  EXPECT_TRUE(bloom.enabled());
  EXPECT_TRUE(vignette.enabled());
  EXPECT_TRUE(twirl.enabled());
  DrawImageEffects(game);
  EXPECT_FLOAT_EQ(bloom.intensity, 0.4f);
  EXPECT_FLOAT_EQ(vignette.intensity, 0.2f);
  EXPECT_FLOAT_EQ(twirl.angle, 30);
  for (int step = 0; step < 2; ++step) DrawImageEffects(game);
  // The vignette has made its two steps and ends in the third.
  EXPECT_FLOAT_EQ(vignette.intensity, 0.4f);
  EXPECT_EQ(game.image_effect_list.size(), 2u);
  EXPECT_FLOAT_EQ(twirl.angle, 70);
  DrawImageEffects(game);
  EXPECT_FLOAT_EQ(bloom.intensity, 1);
  EXPECT_EQ(game.image_effect_list.size(), 1u);
  DrawImageEffects(game);
  EXPECT_TRUE(game.image_effect_list.empty());
  EXPECT_TRUE(bloom.enabled());

  // Off from the start, and back on only if it ends above 0.
  StartBloom(game, std::array{0, 0, 2});
  EXPECT_FALSE(bloom.enabled());
  // Two steps bring the intensity from 1 down to 0, and the third draw ends the entry and decides
  // whether the bloom is on.
  for (int step = 0; step < 3; ++step) DrawImageEffects(game);
  EXPECT_FLOAT_EQ(bloom.intensity, 0);
  EXPECT_FALSE(bloom.enabled());
}

TEST_F(CameraEffects, TwoBloomsEachEndOnTheirOwnTarget) {
  auto& bloom = *GetCamera<engine::BloomEffect>(game);
  bloom.intensity = 0;
  StartBloom(game, std::array{1, 100, 2});  // 0.5 a step
  StartBloom(game, std::array{1, 50, 1});   // 0.5 a step
  DrawImageEffects(game);
  EXPECT_FLOAT_EQ(bloom.intensity, 1);
  DrawImageEffects(game);
  // The first steps on, then the second sets its own target.
  EXPECT_FLOAT_EQ(bloom.intensity, 0.5f);
  EXPECT_EQ(game.image_effect_list.size(), 1u);
  DrawImageEffects(game);
  EXPECT_FLOAT_EQ(bloom.intensity, 1);
  EXPECT_TRUE(game.image_effect_list.empty());
}

// Sepia, inversion and the twirl of zero steps finish in the same draw. The last two are
// neighbours once the sepia entry is gone, so a loop that moves on after erasing would skip the
// twirl. The vortex entry must remain as the same object.
TEST_F(CameraEffects, EveryFinishedEntryLeavesInOneStep) {
  StartSepiaTone(game, std::array{1});
  StartVortex(game, std::array{1, 45, 3});
  StartInvertColor(game, std::array{1});
  StartTwirl(game, std::array{1, 45, 0});
  ASSERT_EQ(game.image_effect_list.size(), 4u);
  const ImageEffect* vortex = game.image_effect_list[1].get();
  DrawImageEffects(game);
  ASSERT_EQ(game.image_effect_list.size(), 1u);
  EXPECT_EQ(game.image_effect_list[0].get(), vortex);
  EXPECT_FLOAT_EQ(GetCamera<engine::TwirlEffect>(game)->angle, 45);
  EXPECT_TRUE(GetCamera<engine::SepiaEffect>(game)->enabled());
  EXPECT_TRUE(GetCamera<engine::InvertEffect>(game)->enabled());
  DrawImageEffects(game);
  EXPECT_EQ(game.image_effect_list.size(), 1u);
  // An argument of 0 switches the inversion off at once, without waiting for a draw.
  StartInvertColor(game, std::array{0});
  EXPECT_FALSE(GetCamera<engine::InvertEffect>(game)->enabled());
  // Emptying the list stops the ramps but does not switch off the effects they were driving, so
  // the vortex stays on.
  ResetImageEfeList(game);
  EXPECT_TRUE(game.image_effect_list.empty());
  EXPECT_TRUE(GetCamera<engine::VortexEffect>(game)->enabled());
}

TEST_F(CameraEffects, TheSettersTakeEverySetting) {
  auto& bloom = *GetCamera<engine::BloomEffect>(game);
  bloom.SetEnabled(false);
  // Whole-number settings drop their fraction: 2.9 iterations become 2, and the last two values,
  // 1.8 and 1.2, both become 1. Colour parts run from 0 to 255, so 51 gives 0.2, and alpha is 1
  // although the list has no value for it. DataSet also enables the effect.
  game.cameraBloom[0]->DataSet({0.7f, 0.3f, 2.9f, 1.5f, 255, 51, 0, 1.8f, 1.2f});
  EXPECT_TRUE(bloom.enabled());
  EXPECT_FLOAT_EQ(bloom.intensity, 0.7f);
  EXPECT_FLOAT_EQ(bloom.threshold, 0.3f);
  EXPECT_EQ(bloom.blur_iterations, 2);
  EXPECT_FLOAT_EQ(bloom.blur_spread, 1.5f);
  EXPECT_FLOAT_EQ(bloom.threshold_color.r, 1);
  EXPECT_FLOAT_EQ(bloom.threshold_color.g, 0.2f);
  EXPECT_FLOAT_EQ(bloom.threshold_color.b, 0);
  EXPECT_FLOAT_EQ(bloom.threshold_color.a, 1);
  EXPECT_EQ(bloom.quality, 1);
  EXPECT_EQ(bloom.blend_mode, 1);

  auto& vignette = *GetCamera<engine::VignetteEffect>(game);
  vignette.SetEnabled(false);
  game.cameraVignette->DataSet(0.3f, 0.6f);
  EXPECT_TRUE(vignette.enabled());
  EXPECT_FLOAT_EQ(vignette.intensity, 0.3f);
  EXPECT_FLOAT_EQ(vignette.blur, 0.6f);
  EXPECT_FLOAT_EQ(game.cameraVignette->GetVignetting(), 0.3f);
  // Switching off the game's vignette component takes the camera's effect with it.
  game.cameraVignette->SetEnabled(false);
  EXPECT_FALSE(vignette.enabled());
}

TEST_F(CameraEffects, ThePlainBattleFormsSwitchWhatTheMapHas) {
  auto& bloom = *GetCamera<engine::BloomEffect>(game);
  auto& vignette = *GetCamera<engine::VignetteEffect>(game);
  Wk.qualityLevel = quality_level::kHigh;
  app.scr_hensu[var::kMap] = 1;
  MapBloomSet(game);
  ASSERT_TRUE(bloom.enabled());
  // Off and On change both the camera's effect and the game's flag for it, so the two have to be
  // checked together.
  BtlBloomOff(game);
  EXPECT_FALSE(bloom.enabled());
  EXPECT_FALSE(game.isCameraBloomEnabled[0]);
  BtlBloomOn(game);
  EXPECT_TRUE(bloom.enabled());
  EXPECT_TRUE(game.isCameraBloomEnabled[0]);
  BtlImageEffectOff(game);
  EXPECT_FALSE(bloom.enabled());
  BtlImageEffectOn(game);
  EXPECT_TRUE(bloom.enabled());
  // No area of the maps as built has a vignette row above 0.
  BtlVignetteOn(game);
  EXPECT_FALSE(game.isVignetteActive);
  // The vignette is switched on by hand because BtlVignetteOn found no row to use, and the off
  // call needs something to switch off.
  game.isVignetteActive = true;
  vignette.SetEnabled(true);
  BtlVignetteOff(game);
  EXPECT_FALSE(vignette.enabled());
  EXPECT_FALSE(game.isVignetteActive);

  // With no bloom camera on record, On has nothing to bring back, so the bloom ends up off
  // although it was on before this pair of calls.
  game.cameraBloomIdx = -1;
  BtlBloomOff(game);
  BtlBloomOn(game);
  EXPECT_FALSE(bloom.enabled());
}

// Bloom, vignette and directional light go off in one call. The light's row index goes from -1 to
// 0 when MapDLightOn picks a row, and ImageEffectOff has to return it to -1.
TEST_F(CameraEffects, LeavingTheFieldSwitchesAllThreeOff) {
  auto& bloom = *GetCamera<engine::BloomEffect>(game);
  Wk.qualityLevel = quality_level::kHigh;
  app.scr_hensu[var::kMap] = 2;
  game.mapLightTblIdx = -1;  // as the title leaves it
  MapBloomSet(game);
  MapDLightOn(game);
  ASSERT_TRUE(bloom.enabled());
  ASSERT_TRUE(app.d_light);
  ASSERT_TRUE(app.d_light->enabled());
  EXPECT_EQ(game.mapLightTblIdx, 0);
  game.isVignetteActive = true;
  ImageEffectOff(game);
  EXPECT_FALSE(bloom.enabled());
  EXPECT_FALSE(game.isCameraBloomEnabled[0]);
  EXPECT_FALSE(game.isVignetteActive);
  EXPECT_FALSE(GetCamera<engine::VignetteEffect>(game)->enabled());
  EXPECT_FALSE(app.d_light->enabled());
  EXPECT_EQ(game.mapLightTblIdx, -1);
}

TEST_F(CameraEffects, ScreenLightsNeedTheManager) {
  // There is no light manager yet, so both calls must return without doing anything.
  Draw2DLight(game, 7, 100, 50, 0xff8000, 50, 30);
  On2DDirectionalLight(game);
  InitMapLightCtrl(game);
  MapLightCtrl& lights = *game.mapLightCtrl;
  game.screen_ofx = 40;
  game.screen_ofy = 4;
  Draw2DLight(game, 7, 100, 50, 0xff8000, 50, 30);
  // The same key updates the light already there instead of adding one. The screen offsets are
  // added to the position: 120 + 40 = 160 and 60 + 4 = 64. Radius and colour also come from this
  // later call.
  Draw2DLight(game, 7, 120, 60, 0x0000ff, 80, 20);
  ASSERT_EQ(lights.listCtrlDat.size(), 1u);
  const MapLightCtrl::CtrlDat& light = lights.listCtrlDat[0];
  EXPECT_EQ(light.key, 7);
  EXPECT_FALSE(light.isMap);
  EXPECT_TRUE(light.isDraw);
  EXPECT_EQ(light.box.x, 160);
  EXPECT_EQ(light.box.y, 64);
  EXPECT_EQ(light.radius, 20);
  EXPECT_FLOAT_EQ(light.color.b, 1);
  Draw2DLight(game, 8, 0, 0, 0xffffff, 100, 10);
  EXPECT_EQ(lights.listCtrlDat.size(), 2u);
  On2DDirectionalLight(game);
  DestroyMapLightCtrl(game);
}

TEST_F(CameraEffects, AWaveFogTakesItsColourAndDarkensWhenBlack) {
  auto& fog = *GetCamera<WaveFog>(game);
  EXPECT_FLOAT_EQ(fog.blend, 1.2f);
  EXPECT_FLOAT_EQ(fog.waveSpeed, 20);
  EXPECT_FLOAT_EQ(fog.waveWidth, 0.005f);
  struct Case {
    uint32_t color;
    float blend;
  };
  // Black turns the blend negative, so the fog darkens. The test is for exactly 0: a colour of
  // 0x000001 keeps the positive blend. The last two arguments change neither speed nor width.
  for (const Case& each : {Case{0x000000, -0.5f}, {0x336699, 0.5f}, {0x000001, 0.5f}}) {
    fog.SetParamater(each.color, 0.5f, 3, 4);
    EXPECT_FLOAT_EQ(fog.blend, each.blend) << each.color;
    EXPECT_FLOAT_EQ(fog.waveSpeed, 20);
    EXPECT_FLOAT_EQ(fog.waveWidth, 0.005f);
  }
  // Two hex digits make one channel: 0x33 is 51, and 51 / 255 = 0.2. Alpha is 1 without being part
  // of the number.
  fog.SetParamater(0x336699, 0.5f, 3, 4);
  EXPECT_FLOAT_EQ(fog.color.r, 0.2f);
  EXPECT_FLOAT_EQ(fog.color.g, 0.4f);
  EXPECT_FLOAT_EQ(fog.color.b, 0.6f);
  EXPECT_FLOAT_EQ(fog.color.a, 1);
  const engine::Color white = WaveFog::ToRGBA(0xffffff);
  EXPECT_FLOAT_EQ(white.r + white.g + white.b + white.a, 4);

  auto& fade = *GetCamera<FadeShader>(game);
  const engine::Color before = fade.color;
  // For the fade the same call has no effect: the colour stays and the shader is not switched on.
  fade.SetParamater(0x000000, 9, 9, 9);
  EXPECT_FLOAT_EQ(fade.color.r, before.r);
  EXPECT_FALSE(fade.enabled());
}

// FadeOut makes its first step itself, so the threshold is 29 / 30 before a frame has passed. It
// reaches 0 after 29 frames, stays enabled for one more and is off after the 31st.
TEST_F(CameraEffects, AFadeChangesInTimePlusOneFramesAndEndsInTheNext) {
  auto& fade = *GetCamera<FadeShader>(game);
  fade.FadeOut(30);
  EXPECT_TRUE(fade.enabled());
  EXPECT_NEAR(fade.threshold, 29.f / 30, 1e-5f);
  Step(28);
  EXPECT_NEAR(fade.threshold, 1.f / 30, 1e-5f);
  Step();
  EXPECT_NEAR(fade.threshold, 0, 1e-5f);
  Step();
  EXPECT_TRUE(fade.enabled());
  EXPECT_NEAR(fade.threshold, 0, 1e-5f);
  Step();
  EXPECT_FALSE(fade.enabled());

  // Fading in also steps at once, giving 1 / 4. Unlike a fade out it stays enabled after reaching
  // 1.
  fade.FadeIn(4);
  EXPECT_TRUE(fade.enabled());
  EXPECT_FLOAT_EQ(fade.threshold, 0.25f);
  Step(3);
  EXPECT_FLOAT_EQ(fade.threshold, 1);
  Step(5);
  EXPECT_TRUE(fade.enabled());
  EXPECT_FLOAT_EQ(fade.threshold, 1);

  // At once, and over in the next frame.
  fade.FadeOut(0);
  EXPECT_FLOAT_EQ(fade.threshold, 0);
  EXPECT_TRUE(fade.enabled());
  Step();
  EXPECT_FALSE(fade.enabled());
  fade.FadeIn(0);
  EXPECT_FLOAT_EQ(fade.threshold, 1);
  Step(2);
  EXPECT_TRUE(fade.enabled());
}

TEST_F(CameraEffects, TheMistMovesItsOpacityStepByStep) {
  WhiteFog& mist = *game.whiteFog;
  mist.AlphaReset(0.2f);
  EXPECT_FLOAT_EQ(mist.alpha, 0.2f);
  // The mist starts from its present opacity: (0.7 - 0.2) / 10 is 0.05 a step, with the first made
  // inside the call. Nine more frames reach 0.7, and further ones do not pass it.
  mist.FadeIn(10, 0.7f);
  EXPECT_TRUE(mist.enabled());
  EXPECT_FLOAT_EQ(mist.alpha, 0.25f);
  Step(4);
  EXPECT_FLOAT_EQ(mist.alpha, 0.45f);
  Step(5);
  EXPECT_FLOAT_EQ(mist.alpha, 0.7f);
  Step(3);
  EXPECT_FLOAT_EQ(mist.alpha, 0.7f);
  // A mist faded out over no frames is off at once, while the shader fade above waits for the next
  // frame.
  mist.FadeOut(0);
  EXPECT_FALSE(mist.enabled());
  EXPECT_FLOAT_EQ(mist.alpha, 0);
  // From clear, through the field's call.
  FadeInWhiteFogFromClear(game, 20, 0.2f);
  EXPECT_TRUE(mist.enabled());
  EXPECT_FLOAT_EQ(mist.alpha, 0.01f);
  // A target of 0 switches the mist off, even though the call before had just enabled it.
  FadeInWhiteFogFromClear(game, 20, 0);
  EXPECT_FALSE(mist.enabled());
}

TEST_F(CameraEffects, TheFogSwitchIsAskedForAndEachCameraKeepsItsOwn) {
  engine::Atmosphere& scene = engine::SceneAtmosphere();
  scene.fog = false;
  EXPECT_FALSE(FogControl::FogModeGet(game));
  // FogInit writes distances and colour to the scene but just notes that fog is wanted. The
  // scene's own switch stays off until a camera with a FogControl renders.
  FogControl::FogInit(game, 10, 50, 0.2f, 0.4f, 0.6f);
  EXPECT_TRUE(FogControl::FogModeGet(game));
  EXPECT_FALSE(scene.fog);
  EXPECT_FLOAT_EQ(scene.fog_start, 10);
  EXPECT_FLOAT_EQ(scene.fog_end, 50);
  EXPECT_FLOAT_EQ(scene.fog_color.g, 0.4f);
  EXPECT_FLOAT_EQ(scene.fog_color.a, 1);
  EXPECT_FLOAT_EQ(FogControl::FogEndDistance(), 50);
  // FogEndDistance hands out a reference, so assigning to it changes the scene's fog.
  FogControl::FogEndDistance() = 80;
  EXPECT_FLOAT_EQ(scene.fog_end, 80);

  const auto fogged = Make(R"({"type": "FogControl"})");
  const auto clear = Make(R"({"type": "FogOffCamera"})");
  auto& control = *fogged->Get<FogControl>();
  auto& off = *clear->Get<FogOffCamera>();
  // FogControl sets the asked-for mode for its own picture and then restores the switch it found,
  // here off.
  control.BeforeRender();
  EXPECT_TRUE(scene.fog);
  control.AfterRender();
  EXPECT_FALSE(scene.fog);
  scene.fog = true;
  off.BeforeRender();
  EXPECT_FALSE(scene.fog);
  off.AfterRender();
  EXPECT_TRUE(scene.fog);

  // With fog no longer wanted, FogControl still gives back the value it found, here on.
  // FogOffCamera differs: its AfterRender matches the asked-for mode in both checks, on before
  // FogEnd and off now.
  FogControl::FogEnd(game);
  EXPECT_FALSE(FogControl::FogModeGet(game));
  control.BeforeRender();
  EXPECT_FALSE(scene.fog);
  control.AfterRender();
  EXPECT_TRUE(scene.fog);
  off.AfterRender();
  EXPECT_FALSE(scene.fog);
}

// With steps of a sixtieth of a second, 0.04 lies between two steps (0.033) and three (0.05). The
// second time starts afresh when the inversion comes on: it lasts until step 6, although five
// steps (0.083) already exceed the sum of both times.
TEST_F(CameraEffects, AnInversionWaitsThenLasts) {
  const auto effect = Make(R"({"type": "NegaEffect", "waitTime": 0.04, "negaTime": 0.04})");
  const auto& inversion = *GetCamera<engine::InvertEffect>(game);
  Step(2);
  EXPECT_FALSE(inversion.enabled());
  Step();
  EXPECT_TRUE(inversion.enabled());
  Step(2);
  EXPECT_TRUE(inversion.enabled());
  Step();
  EXPECT_FALSE(inversion.enabled());
  EXPECT_TRUE(effect->Get<NegaEffect>()->completed);
}

TEST_F(CameraEffects, LightmapsPairUpAndAreForgottenAtTheEnd) {
  const auto copy = Make(R"({"type": "LightmapChanger", "m_dir": [0, 0], "m_light": [0, 0]})");
  Step();
  auto& changer = *copy->Get<LightmapChanger>();
  const auto entries = changer.GetLightMapData();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].direction, changer.m_dir[1]);
  EXPECT_EQ(entries[1].color, changer.m_light[1]);
  EXPECT_EQ(engine::SceneAtmosphere().reflection, changer.m_ReflectionProbe);
  // Called directly, so the component is still there to show that it has let go of its own
  // textures as well as the scene's lightmaps.
  changer.OnDestroy();
  EXPECT_TRUE(engine::SceneAtmosphere().lightmaps.empty());
  for (const auto& texture : changer.m_dir) EXPECT_FALSE(texture);
  for (const auto& texture : changer.m_light) EXPECT_FALSE(texture);

  // A colour map with no direction map beside it lights the scene without direction.
  const auto texture = [] { return engine::Texture::FromImage({1, 1, engine::Bytes(4, 255)}); };
  // The colour maps set the number of entries, so the second entry must not read past the single
  // direction map.
  changer.m_dir = {texture()};
  changer.m_light = {texture(), texture()};
  const auto lone = changer.GetLightMapData();
  ASSERT_EQ(lone.size(), 2u);
  EXPECT_EQ(lone[0].direction, changer.m_dir[0]);
  EXPECT_FALSE(lone[1].direction);
  EXPECT_EQ(lone[1].color, changer.m_light[1]);
}

}  // namespace
}  // namespace cathedrion
