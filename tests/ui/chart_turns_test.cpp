#include "data/chart_tables.h"
#include "platform/input/key_ids.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

class ChartTurns : public GameTest {
 protected:
  ChartTurns() {
    game_data_init(game);
    while (GDAT::MenuChart[chart_].size() < 3) ++chart_;
    menu_chart_init(game, chart_);
  }
  bool Step(int64_t released, int64_t pressed = 0, int64_t repeated = 0, bool select = false) {
    app.joyOldOffTrg = released;
    app.joyTrg = pressed;
    app.joyCnt = repeated;
    return menu_chart_ctrl(game, chart_, select);
  }

  int chart_ = 0;  // the first chart of three pages or more
};

// A tap turns the page only while no direction or select key repeats; the page then waits five
// frames, in which the chart still owns the input.
TEST_F(ChartTurns, ATapTurnsAPageOnlyWithNoKeyRepeatingAndThenWaits) {
  ASSERT_EQ(app.menu_chart_cnt, 0);
  struct Case {
    int64_t released, pressed, repeated;
    bool select;
    int page;
  };
  int page = 0;
  for (const Case& each : {Case{_KEY_DIR_0, 0, _KEY_DIR_LEFT, false, 0},
                           {_KEY_DIR_0, 0, _KEY_DIR_SELECT, false, 0},
                           {_KEY_DIR_1, 0, 0, false, 0},
                           {0, 0, 0, false, 0},
                           {_KEY_DIR_0, 0, 0, false, 1},
                           {0, _KEY_DIR_SELECT, 0, false, 2}}) {
    EXPECT_TRUE(Step(each.released, each.pressed, each.repeated, each.select));
    EXPECT_EQ(app.menu_chart_cnt, each.page) << each.released << " " << each.repeated;
    if (each.page == page) continue;
    page = each.page;
    EXPECT_EQ(app.chartWait, 5);
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(Step(_KEY_DIR_0, _KEY_DIR_SELECT));
    EXPECT_EQ(app.menu_chart_cnt, page);
  }
  EXPECT_FALSE(menu_chart_ctrl(game, chart_ + 1, true));
  EXPECT_EQ(app.menu_chart_cnt, page);
}

}  // namespace
}  // namespace cathedrion
