#include <gtest/gtest.h>

#include "draw2d/draw_fixture.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/screen.h"
#include "pictures/loading.h"
#include "platform/input/special_pads.h"

namespace cathedrion {
namespace {

using LoadingMarkTest = DrawTest;

// While a run is set up its loading lettering blinks as it does on the map's loading screen.
TEST_F(LoadingMarkTest, BlinksWhileARunStarts) {
  app.dungeonPha = LabyrinthStep::kRunStart;
  int dimmed = 0;
  for (int time = 0; time < 60; ++time) {
    StartFrame();
    app.sysTim = time;
    DungeonMenuDraw(game, false);
    const int blink = icade_col_par_get(game);
    dimmed += blink < 100;
    bool drawn = false;
    for (int request = 0; request < game.req_cnt; ++request) {
      if (PatternOf(request) != ptn::kLoadingText) continue;
      drawn = true;
      EXPECT_NEAR(game.req_col[request][0].a, blink / 100.0f, 0.005f) << time;
    }
    EXPECT_TRUE(drawn) << time;
  }
  EXPECT_GT(dimmed, 0);
}

}  // namespace
}  // namespace cathedrion
