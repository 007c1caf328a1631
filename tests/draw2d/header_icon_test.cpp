// The battle header's graveyard button: its count stands in the corner that the tombstone leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pictures/digits.h"
#include "pictures/gauges.h"
#include "pictures/piles.h"
#include "pictures/widgets.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

constexpr std::string_view kInBattle = R"(
prepare 1
set var 18 -1
set var 19 -1
auto until battle-step 2
until softkey 14
wait 60
)";

class HeaderIconTest : public testing::Test {
 protected:
  HeaderIconTest() : driver_({.device = {.screen = {1136, 640}}}) {
    playtest::RunScript(driver_, kInBattle, "battle");
  }

  playtest::Driver driver_;
};

// Between the count's first lit column and the last column that the tombstone inks in the rows that
// the count covers: one and two digits alike keep two clear pixels.
TEST_F(HeaderIconTest, TheGraveyardCountStandsClearOfItsTombstone) {
  for (const int count : {1, 8, 10, 18}) {
    gameSystem& game = driver_.game();
    game.gameLibWork.btl_ply_bochi_num = count;
    game.gameLibWork.bochiEfeCounter = 0;
    driver_.Step(2);
    const auto icons = ShapesOfPattern(game, ptn::kGraveyardIcon);
    ASSERT_EQ(icons.size(), 1u) << count;
    const DrawnShape& tomb = icons[0];
    float left = INFINITY, top = INFINITY, bottom = -INFINITY;
    int digits = 0;
    for (const DrawnShape& shape : DrawnShapes(game)) {
      const int pattern = ShownPattern(game, shape);
      if (pattern < ptn::kMiddleDigits || pattern >= ptn::kMiddleDigits + 10 || shape.x < tomb.x ||
          shape.x >= tomb.x + tomb.width + 12 || shape.y < tomb.y ||
          shape.y >= tomb.y + tomb.height)
        continue;
      ++digits;
      left = std::min(left, InkOf(game, shape).left);
      const InkRows rows = InkRowsOf(game, shape);
      top = std::min(top, rows.top);
      bottom = std::max(bottom, rows.bottom);
    }
    ASSERT_EQ(digits, count < 10 ? 1 : 2) << count;
    float inked = tomb.x;
    for (float x = tomb.x; x < tomb.x + tomb.width; ++x)
      if (HasInkIn(game, tomb, x, top, x + 1, bottom)) inked = x + 1;
    EXPECT_GE(left - inked, 2) << "count " << count;
  }
}

// The level bar's gauge lies between "LV 1" and the "NEXT" label with the points to the next level:
// nothing in front of the header's band inks the rows of the gauge's frame.
TEST_F(HeaderIconTest, TheLevelGaugeStandsClearOfItsLabels) {
  driver_.Step(2);
  const gameSystem& game = driver_.game();
  const auto frames = ShapesOfPattern(game, ptn::kLevelGaugeFrame);
  ASSERT_EQ(frames.size(), 1u);
  const DrawnShape& gauge = frames[0];
  const InkRows rows = InkRowsOf(game, gauge);
  const float right = gauge.x + gauge.width;
  ASSERT_EQ(ShapesOfPattern(game, ptn::kNextLevelLabel).size(), 1u);
  int near = 0;
  for (const DrawnShape& shape : DrawnShapes(game)) {
    const int pattern = ShownPattern(game, shape);
    const bool ground = shape.x <= gauge.x && shape.x + shape.width >= right &&
                        shape.y <= rows.top && shape.y + shape.height >= rows.bottom;
    if (pattern == ptn::kLevelGaugeFrame || pattern == ptn::kLevelBar || ground ||
        shape.y >= rows.bottom + 4 || shape.y + shape.height <= rows.top - 4 || shape.x >= right ||
        shape.x + shape.width <= gauge.x)
      continue;
    ++near;
    EXPECT_FALSE(HasInkIn(game, shape, gauge.x, rows.top, right, rows.bottom))
        << "pattern " << pattern << " at " << shape.x << ", " << shape.y
        << " over the gauge's rows " << rows.top << " to " << rows.bottom;
  }
  EXPECT_GE(near, 6) << "LV 1, the label and the three digits of 100 stand by the gauge";
}

}  // namespace
}  // namespace cathedrion
