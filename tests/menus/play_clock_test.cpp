#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/number_tables.h"
#include "draw2d/patterns.h"
#include "menus/settings/configuration.h"
#include "pictures/widgets.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"

namespace cathedrion {
namespace {

class PlayClock : public WidgetTest {};

// The clock of a time that is not known shows one white dash in place of each of its numbers,
// where the numbers would end, and keeps its icon and its two separators.
TEST_F(PlayClock, AnUnknownTimeShowsADashForEachNumber) {
  constexpr int kIconX = 100, kIconY = 200;
  screen = [&] { menu_time_draw(game, kIconX, kIconY, -1, 0, 0); };
  Frames(2);
  const int left = kIconX + get_ptn_width(game, ptn::kClockIcon, 100) / 2;
  const int dash = GDAT::minus_img[0][2];
  std::vector<float> xs;
  for (const DrawnShape& shape : ShapesOfPattern(game, dash)) xs.push_back(shape.x);
  std::ranges::sort(xs);
  ASSERT_EQ(xs.size(), 3u);
  const int ends[] = {left + 22, left + 64, left + 106};
  for (int i = 0; i < 3; ++i) EXPECT_LT(std::abs(xs[i] - ends[i]), 1.0f) << i;
  EXPECT_EQ(ShapesOfPattern(game, ptn::kClockIcon).size(), 1u);
  EXPECT_EQ(ShapesOfPattern(game, ptn::kTimeSeparator).size(), 2u);
}

}  // namespace
}  // namespace cathedrion
