#include <gtest/gtest.h>

#include <functional>

#include "draw2d/draw_fixture.h"
#include "labyrinth/rewards/reward_window.h"
#include "pictures/cursors.h"
#include "ui/chart_numbers.h"

namespace cathedrion {
namespace {

class RewardWindow : public DrawTest {
 protected:
  RewardWindow() {
    app.housyuuWakuAnime = 10;
    app.menu_chart_mode = chart::kRewards;
    app.menu_chart_cnt = 0;
  }

  bool ShowsChart() {
    BtlPhaHousyuuDraw(game);
    const bool shown = IsPatternRequested(game, ptn::kCursor);
    StartFrame();
    return shown;
  }
};

// A chart opened with the offers waits unseen while they wait to open, and then shows; the offers
// stay hidden under it.
TEST_F(RewardWindow, AChartWaitsWhileTheOffersWaitAndThenShows) {
  const std::pair<const char*, std::function<void()>> hiders[] = {
      {"pending effects", [&] { game.req_efe_idx = 1; }},
      {"the win effect", [&] { app.btlWinEffectWait = 5; }},
      {"the second chest's opening", [&] { app.housyuuWakuAnimeWait = 5; }},
  };
  for (const auto& [hidden_by, hide] : hiders) {
    SCOPED_TRACE(hidden_by);
    hide();
    EXPECT_FALSE(ShowsChart());
    game.req_efe_idx = app.btlWinEffectWait = app.housyuuWakuAnimeWait = 0;
    EXPECT_TRUE(ShowsChart());
  }
}

}  // namespace
}  // namespace cathedrion
