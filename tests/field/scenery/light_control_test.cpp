/*
 * Checks the field's light manager and the two components that animate single lights. A managed
 * light is recomputed in each update from its entry, its owner's character slot and the view last
 * reported, so a test changes the slot, reports the view, updates and then reads the light. The
 * sun works by request instead, and the dimming and flickering components run on their own with
 * each engine step.
 */
#include <cmath>

#include "engine/graphics/light.h"
#include "engine/scene/object.h"
#include "field/scenery/light_control.h"
#include "field/scenery/lights.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class LightControlTest : public MapTest {
 protected:
  LightControlTest() {
    // This creates the manager that lights() dereferences, so it has to come before any use of
    // that accessor.
    InitMapLightCtrl(game);
    app.sys_save[sys::kQuality] = quality::kHigh;
  }

  MapLightCtrl& lights() { return *game.mapLightCtrl; }

  // A view of 19 x 11 cells whose corner stands at (300, 0), within limits of the whole map.
  void ReportView() { SetScrlPointerMapLightCtrl(game, 300, 0, 19, 11, 0, 0, 6000, 6000); }
};

TEST_F(LightControlTest, ACharactersLightFollowsItsScaleAndFadeAndGoesWithIt) {
  constexpr int kOwner = 5;
  app.gchr_flg[kOwner] = 1;
  app.gchr_x[kOwner] = 600, app.gchr_y[kOwner] = 300;
  app.gchr_atr_size_x[kOwner] = app.gchr_atr_size_y[kOwner] = 60;
  app.gchr_scaleW[kOwner] = 1.5f, app.gchr_scaleH[kOwner] = 0.5f;
  app.gchr_alpha[kOwner] = 50;
  lights().CreateLight(7, kOwner, 0, 0, 0, 0, 0, -5, 0xFFFFFF, 50, 100, true);
  ReportView();
  UpdateMapLightCtrl(game);
  MapLightCtrl::CtrlDat& entry = lights().listCtrlDat[0];
  const auto position = entry.object->transform().Position();
  // Half the owner's 60 wide box plus its x, less the view's left edge at 300, gives 330. The
  // offset of -5 applies to y only.
  EXPECT_FLOAT_EQ(position.x, 30 + 600 - 300);
  EXPECT_FLOAT_EQ(position.y, 30 + 300 - 5);
  // The radius of 100 grows by the width scale of 1.5, and the height scale of 0.5 plays no part.
  // The alpha is the light's 50 percent of the owner's 50 percent, 0.25.
  EXPECT_FLOAT_EQ(entry.light->radius, 150);
  EXPECT_FLOAT_EQ(entry.light->tint.a, 0.25f);
  EXPECT_TRUE(entry.light->enabled());

  // Scale and fade are taken afresh from the entry's own radius and alpha each frame.
  ReportView();
  UpdateMapLightCtrl(game);
  // Had the second update scaled the light's current values, it would give 225 and 0.125.
  EXPECT_FLOAT_EQ(entry.light->radius, 150);
  EXPECT_FLOAT_EQ(entry.light->tint.a, 0.25f);

  app.gchr_x[kOwner] = app.gchr_y[kOwner] = 0;
  ReportView();
  UpdateMapLightCtrl(game);
  EXPECT_FALSE(entry.light->enabled()) << "an owner at (0, 0) is not placed yet";

  app.gchr_flg[kOwner] = 0;
  ReportView();
  UpdateMapLightCtrl(game);
  ASSERT_EQ(lights().listCtrlDat.size(), 1u) << "a cleared entry stays until the map changes";
  EXPECT_EQ(lights().listCtrlDat[0].ctrl, MapLightCtrl::CtrlTyp::None);
  EXPECT_FALSE(lights().IsActive(7));
  // An id of -1 counts as active although no light here was created with it.
  EXPECT_TRUE(lights().IsActive(-1));
}

TEST_F(LightControlTest, TheSunShinesOnlyInFramesThatAskForIt) {
  // The manager of this test made the last of them.
  engine::SceneObject* sun = engine::FindObjects("2DDirectionalLight", true).back();
  EXPECT_FALSE(sun->active()) << "switched off at the start";
  // Two requests in a row keep the sun on, and the frame after each run turns it off, so a request
  // lasts for one update.
  for (const bool asked : {true, false, true, true, false}) {
    if (asked) lights().OnDirectionalLight();
    UpdateMapLightCtrl(game);
    EXPECT_EQ(sun->active(), asked);
  }
}

TEST_F(LightControlTest, ALightDipsAlongHalfASineAndComesBack) {
  engine::SceneObject* object = engine::CreateObject("lamp");
  auto* light = object->Add<engine::Light>();
  light->intensity = 2;
  auto* pulse = object->Add<MapLightPingPong>();
  pulse->downIntensity = 0.5f;
  pulse->spd = 3;
  // This is pi / 90, so steps 0 to 90 run through half a sine wave. At step 45 the light is at its
  // lowest, 2 - 1.5 = 0.5, which is downIntensity.
  constexpr float kStep = 0.034906585f;
  // Each step lasts spd frames, so one dip takes 3 * 91 = 273 frames; the ten more show that it
  // starts over.
  for (int frame = 0; frame < 3 * 91 + 10; ++frame) {
    Step();
    const float expected = 2 - 1.5f * std::sin(kStep * (frame / 3 % 91));
    ASSERT_NEAR(light->intensity, expected, 1e-5) << frame;
  }

  // The value alone, without the light.
  engine::SceneObject* other = engine::CreateObject("lamp2");
  other->Add<engine::Light>()->intensity = 1;
  auto* counter = other->Add<MapLightPingPong>();
  // This engine step is frame 0 of the count, so the direct calls below go on from frame 1. They
  // advance the same counter but leave the light's intensity alone.
  Step();
  const float lit = other->Get<engine::Light>()->intensity;
  for (int frame = 1; frame < 200; ++frame) {
    ASSERT_NEAR(counter->PingPongCtrl(), 1 - std::sin(kStep * (frame / 2 % 91)), 1e-5) << frame;
  }
  EXPECT_FLOAT_EQ(other->Get<engine::Light>()->intensity, lit);
}

TEST_F(LightControlTest, ALightsRangeFlickersAboutItsFirstRange) {
  engine::SceneObject* object = engine::CreateObject("torch");
  auto* light = object->Add<engine::Light>();
  light->range = 10;
  object->Add<MapLightPerlinNoise>()->addRange = 4;
  float low = 100, high = -100;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    low = std::min(low, light->range);
    high = std::max(high, light->range);
  }
  // The bounds stay centred on the starting range of 10. Noise added to the previous frame's range
  // could drift out of 6 to 14 over 600 frames.
  EXPECT_GE(low, 10 - 4);
  EXPECT_LE(high, 10 + 4);
  EXPECT_GT(high - low, 0.5f) << "it moves";
}

}  // namespace
}  // namespace cathedrion
