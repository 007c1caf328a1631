#include <cmath>

#include "draw2d/draw_fixture.h"
#include "draw2d/gauges.h"
#include "draw2d/patterns.h"
#include "labyrinth/services/rest.h"
#include "pictures/widgets.h"

namespace cathedrion {
namespace {

class HpNumbersTest : public DrawTest {
 protected:
  // The area of the slash between the two numbers.
  RectInt SlashOf(int hp, int hp_max) {
    HpDataDraw(game, hp, hp_max, 100, 200, gauge::kHitPoints, 100);
    for (int request = 0; request < game.req_cnt; ++request) {
      if (PatternOf(request) == ptn::kFloorSlash) return AreaOf(request);
    }
    ADD_FAILURE() << "no slash";
    return {};
  }
};

// The slash stands 2 pixels left of the maximum's digits, r = x + (12 per digit of hp + 12 per
// digit of the maximum + 15) / 2 + 48, at half its size on the gauge's own line.
TEST_F(HpNumbersTest, TheSlashStandsBetweenTheNumbersAtHalfSize) {
  const struct {
    int hp, hp_max, slash_x;
  } cases[] = {{45, 120, 185 - 36 - 2}, {0, 7, 167 - 12 - 2}, {1234, 9999, 203 - 48 - 2}};
  for (const auto& c : cases) {
    const RectInt slash = SlashOf(c.hp, c.hp_max);
    EXPECT_EQ(slash.x, c.slash_x) << c.hp << "/" << c.hp_max;
    EXPECT_EQ(slash.y, 200);
    EXPECT_EQ(slash.width, std::lround(get_ptn_width(game, ptn::kFloorSlash) * 0.5));
    EXPECT_EQ(slash.height, std::lround(get_ptn_height(game, ptn::kFloorSlash) * 0.5));
    StartFrame();
  }
}

}  // namespace
}  // namespace cathedrion
