/*
 * Checks the easing and digit helpers against worked values, then the language switch on a small
 * object built from a template. The first test needs no game; the second uses the fixture's, and
 * changes its japan setting between calls.
 */
#include "ui/ui_object.h"

#include "engine/scene/template.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

TEST(UiObjectHelpers, EaseInAndOutAndWriteFullWidthDigits) {
  const engine::Vec3 start{10, -20, 0};
  const engine::Vec3 end{30, 20, 100};
  struct Case {
    float count, time;
    engine::Vec3 point;
  };
  // A quarter of the way, t = 0.25, gives s = 3t² - 2t³ = 0.15625, so x = 10 + 20 * 0.15625 =
  // 13.125. A count past the time, 25 of 10, must stay at the end point.
  const Case cases[] = {
      {0, 10, start}, {5, 10, {20, 0, 50}}, {2.5f, 10, {13.125f, -13.75f, 15.625f}},  // s = 0.15625
      {10, 10, end},  {25, 10, end},
  };
  for (const Case& c : cases) {
    const engine::Vec3 p = uGUIObject::EaseInOut(start, end, c.count, c.time);
    EXPECT_FLOAT_EQ(p.x, c.point.x) << c.count;
    EXPECT_FLOAT_EQ(p.y, c.point.y) << c.count;
    EXPECT_FLOAT_EQ(p.z, c.point.z) << c.count;
  }
  EXPECT_EQ(uGUIObjectUtility::Em(0), u"０");
  EXPECT_EQ(uGUIObjectUtility::Em(2019), u"２０１９");
  // The minus stays ASCII while the digits widen.
  EXPECT_EQ(uGUIObjectUtility::Em(-45), u"-４５");
}

using LanguageSwitch = GameTest;

TEST_F(LanguageSwitch, ShowsTheJapaneseVariantWhenTheGameOrTheCallAsksForIt) {
  const engine::Template source("switch", engine::Data::Parse(R"({
    "components": [{"type": "SceneObjectActiveSetter", "JPN": "JPN", "ENG": "ENG"}],
    "children": [{"name": "JPN"}, {"name": "ENG"}]})")
                                              .value());
  engine::SceneObject* made = engine::Instantiate(source);
  ASSERT_NE(made, nullptr);
  Step();
  auto* setter = made->Get<SceneObjectActiveSetter>();
  ASSERT_NE(setter, nullptr);
  for (const bool game_japan : {true, false}) {
    for (const bool japan : {true, false}) {
      game.japan = game_japan;
      setter->SetSceneObjectActive(japan);
      // Either source is enough for Japanese; ENG shows only when both are false.
      const bool shown = game_japan || japan;
      EXPECT_EQ(made->transform().Find("JPN")->object().active(), shown) << game_japan << japan;
      EXPECT_EQ(made->transform().Find("ENG")->object().active(), !shown) << game_japan << japan;
    }
  }
  engine::Destroy(made);
}

}  // namespace
}  // namespace cathedrion
