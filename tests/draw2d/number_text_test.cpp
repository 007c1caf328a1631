/*
 * Draws numbers and dashes as text and reads back where each character landed, which shows the
 * pitch and direction of the run and the leftmost place that the call returns.
 */
#include <gmock/gmock.h>

#include "draw2d/draw_fixture.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"

namespace cathedrion {
namespace {

using NumberTextTest = DrawTest;

// The left edge of each character drawn, by character, in drawing order.
std::vector<std::pair<char16_t, int>> Glyphs(const gameSystem& game) {
  std::vector<std::pair<char16_t, int>> glyphs;
  // Requests without a character are skipped, and the places are rounded to whole pixels.
  for (int i = 0; i < game.req_cnt; ++i)
    if (game.str_req[i].c) glyphs.emplace_back(game.str_req[i].c, std::lround(game.str_req[i].x));
  return glyphs;
}

TEST_F(NumberTextTest, DashesOfTextRunLeftEveryOffset) {
  // Three dashes with an offset of 10, so each stands 10 further left than the one before.
  minus_draw_str(game, 100, 0, 3, digit_width::kHalf, text_style::kPlain, 10);
  const auto glyphs = Glyphs(game);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].second - glyphs[1].second, 10);
  EXPECT_EQ(glyphs[1].second - glyphs[2].second, 10);
  EXPECT_EQ(glyphs[0].first, u'-');
}

TEST_F(NumberTextTest, TheFloatTwinAnswersTheSameLeftmostPlace) {
  const int whole =
      draw_kazu_str_sub(game, 42, 1, 200, 0, digit_width::kHalf, text_style::kPlain, 9, 1);
  // Clears the first number's glyphs, so that the sign found below comes from the float version.
  StartFrame();
  const float part =
      draw_kazu_str_subF(game, 42, 1, 200.f, 0.f, digit_width::kHalf, text_style::kPlain, 9, 1);
  // Digits stand at 200 and 191 and the sign at 182, two steps of 9 to the left.
  EXPECT_EQ(whole, 182);
  EXPECT_FLOAT_EQ(part, 182);
  EXPECT_EQ(Glyphs(game).back().first, u'+');
}

}  // namespace
}  // namespace cathedrion
