#include <cmath>

#include "draw2d/draw_fixture.h"
#include "draw2d/gauges.h"
#include "draw2d/patterns.h"
#include "labyrinth/services/rest.h"
#include "pictures/digits.h"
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

// The numbers take the alpha scaled to 255 (as a share of 100 in the request, full from 100 on),
// while the gauge and the slash take it as it is.
TEST_F(HpNumbersTest, TheNumbersTakeTheAlphaScaledTo255) {
  for (const int alpha : {100, 40, 20}) {
    HpDataDraw(game, 45, 120, 100, 200, gauge::kHitPoints, alpha);
    int digits = 0;
    for (int request = 0; request < game.req_cnt; ++request) {
      const int pattern = PatternOf(request);
      const float shown = game.req_col[request][0].a;
      if (pattern >= ptn::kHitPointDigits && pattern < ptn::kHitPointDigits + 10) {
        ++digits;
        EXPECT_FLOAT_EQ(shown, alpha * 255 / 100 / 100.f) << alpha;
      } else if (pattern == ptn::kFloorSlash) {
        EXPECT_FLOAT_EQ(shown, alpha / 100.f) << alpha;
      }
    }
    EXPECT_EQ(digits, 5) << alpha;
    StartFrame();
  }
}

}  // namespace
}  // namespace cathedrion
