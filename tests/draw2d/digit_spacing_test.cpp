// The middle digits at half size, as the labyrinth's header counts the deck, on every display: a 1
// stands as close to its neighbours as any other digit does, so that 11 reads as one number.

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/requests.h"
#include "engine/graphics/texture.h"
#include "labyrinth/run/screen.h"
#include "pictures/digits.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "support/play_openings.h"

namespace cathedrion {
namespace {

// White and pale pixels, as the digits are drawn; neither the header's indigo nor the deck icon's
// brass.
bool IsLit(const engine::Image& picture, int x, int y) {
  const int rgb = picture.RgbAt(x, y);
  return std::min({rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}) >= 150;
}

class DeckCount : public testing::TestWithParam<engine::Size> {
 protected:
  DeckCount() : driver_({.device = {.screen = GetParam()}}) {
    playtest::RunScript(driver_, std::string(kNewStory) + std::string(kIntoTheFirstLabyrinth),
                        "labyrinth");
  }

  // The clear columns between the digits of the deck's count of `cards`, in design pixels, left to
  // right, as the labyrinth's header draws it in a frame of its own, over black.
  std::vector<double> GapsBetweenDigits(int cards) {
    gameSystem& game = driver_.game();
    game.gameLibWork.scr_hensu[var::kRunDeckSize] = static_cast<int16_t>(cards);
    req_init(game);
    g2d_req_init(game, 1);
    DungeonMenuHeaderDraw(game, 0);
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (int request = 0; request < game.req_cnt; ++request) {
      const int ptn = PatternOfRequest(game, request);
      if (ptn < ptn::kMiddleDigits || ptn >= ptn::kMiddleDigits + 10) continue;
      const auto& corners = game.req_vert[request];
      left = std::min(left, corners[0].x);
      right = std::max(right, corners[2].x);
      top = std::min(top, corners[0].y);
      bottom = std::max(bottom, corners[2].y);
    }
    req_flush(game);
    req_end(game);
    const engine::Image picture = engine::CaptureScreen();
    driver_.Shot("shots/deck_count_" + std::to_string(cards) + "_" +
                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
                 ".png");
    EXPECT_LT(left, right) << "no count is drawn";

    const auto device_x = [&](float x) {
      return static_cast<int>(game.view_x + x * game.view_scale);
    };
    const auto device_y = [&](float y) {
      return static_cast<int>(game.view_y + y * game.view_scale);
    };
    std::vector<double> gaps;
    int lit_before = 0, clear = 0;
    for (int x = device_x(left); x < device_x(right); ++x) {
      bool lit = false;
      for (int y = device_y(top); y < device_y(bottom) && !lit; ++y) lit = IsLit(picture, x, y);
      if (!lit) {
        ++clear;
        continue;
      }
      if (lit_before > 0 && clear > 0) gaps.push_back(clear / game.view_scale);
      ++lit_before;
      clear = 0;
    }
    return gaps;
  }

  playtest::Driver driver_;
};

// The widest gap of the numbers without a 1 bounds those of the numbers with one, wherever the 1
// stands. On the design-sized display, where a pixel of a picture at half size is a pixel of the
// screen, the bound is exact; scaled, the edge of either digit may blur by a device pixel.
TEST_P(DeckCount, AOneStandsAsCloseToItsNeighboursAsAnyOtherDigit) {
  double widest = 0;
  for (const int cards : {20, 47, 88, 90}) {
    const auto gaps = GapsBetweenDigits(cards);
    ASSERT_EQ(gaps.size(), 1u) << cards;
    widest = std::max(widest, gaps[0]);
  }
  const double slack = GetParam().width == kScreenWidth ? 0 : 2 / driver_.game().view_scale;
  for (const int cards : {10, 11, 14, 41, 71}) {
    const auto gaps = GapsBetweenDigits(cards);
    ASSERT_EQ(gaps.size(), 1u) << cards;
    EXPECT_LE(gaps[0], widest + slack) << cards;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, DeckCount,
                         testing::Values(engine::Size{1136, 640}, engine::Size{1920, 1080},
                                         engine::Size{2160, 1080}, engine::Size{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
