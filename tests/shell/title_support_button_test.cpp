#include <gtest/gtest.h>

#include <string>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kSupportKey = 24;

// The title menu, on the design screen and on a wide one with a margin.
class TitleSupportButton : public testing::TestWithParam<engine::Size> {};

// "攻略/お問合せ" stands a side margin and 25 pixels in from the design area's left, and its tap
// area with it: on the design screen, where there is no margin, 25 pixels from the display's edge.
TEST_P(TitleSupportButton, StandsAMarginInFromTheDesignAreasCorner) {
  playtest::Driver driver({.device = {.screen = GetParam()}});
  playtest::RunScript(driver,
                      "until phase 7\nwait 160\ntap 568 320\nuntil text \"ニューゲーム\"\nwait 30",
                      "title menu");
  const gameSystem& game = driver.game();
  ASSERT_TRUE(driver.Shows(u"攻略/お問合せ"));
  const SoftKey& button = game.sys_button_key[kSupportKey];
  ASSERT_TRUE(button.registered());
  EXPECT_EQ(button.area.x, game.screen_ofx + game.screen_ofx + 25)
      << "from the display's left edge";
  EXPECT_EQ(button.area.width, 210);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleSupportButton,
                         testing::Values(engine::Size{1136, 640}, engine::Size{2160, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
