#include <gtest/gtest.h>

#include <string>

#include "effects/transitions.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// A warp out of the story's first scene to a map with no scene of its own, on the design screen
// and on a wide one with a margin.
class WarpIris : public testing::TestWithParam<engine::Size> {
 protected:
  WarpIris() : driver_({.device = {.screen = GetParam()}}) {
    playtest::RunScript(driver_, R"(until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
until text "魔界。"
set var 1 200
set flag 53 2
set var 460 20
set var 257 2
until phase 12)",
                        "field");
  }

  // Steps until an opening iris is halfway open on the field, while its bars still stand.
  void StepIntoTheIris() {
    const auto half_open = [&] {
      return app.gamPha == Phase::kField && app.efe_draw_flg == transition::kIrisOpen &&
             app.efe_draw_time <= app.efe_draw_st_time / 2;
    };
    for (int frame = 0; frame < 600 && !half_open(); ++frame) driver_.Step(1);
    ASSERT_TRUE(half_open());
  }

  // The iris that runs is the one a request for (568, 320), counted from the display's top left
  // edge, sets up.
  void ExpectTheIrisOfTheFixedPoint() {
    ASSERT_EQ(app.efe_draw_flg, transition::kIrisOpen);
    const auto running = app.efe_para_fix;
    app.efe_draw_flg = transition::kNone;
    efe_set(game, transition::kIrisOpen, 8, 568, 320, 0);
    EXPECT_EQ(running, app.efe_para_fix);
  }

  playtest::Driver driver_;
  gameSystem& game = driver_.game();
  GameLib& app = game.gameLibWork;
};

// A map entered by a warp opens with an iris on a fixed point, whatever the display's side margin.
TEST_P(WarpIris, AMapEnteredByAWarpOpensOnTheFixedPoint) {
  StepIntoTheIris();
  ExpectTheIrisOfTheFixedPoint();
}

// A message's warp within the map opens on the same point.
TEST_P(WarpIris, AWarpWithinTheMapOpensOnTheFixedPoint) {
  StepIntoTheIris();
  for (int frame = 0; frame < 600 && app.efe_draw_flg != transition::kNone; ++frame) {
    driver_.Step(1);
  }
  driver_.Step(30);
  const int player = app.plyIdx;
  app.worpMap = kSameMap;
  app.worpPosX = app.gchr_x[player];
  app.worpPosY = app.gchr_y[player];
  app.worpMuki = static_cast<int8_t>(app.gchr_muki[player]);
  app.scr_flg[flag::kFirstStoryFlag] = 2;
  app.mes_worp_flg = 1;
  mes_worp_chk(game);
  StepIntoTheIris();
  ExpectTheIrisOfTheFixedPoint();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WarpIris,
                         testing::Values(engine::Size{1136, 640}, engine::Size{2160, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
