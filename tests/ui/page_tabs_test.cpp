#include <gtest/gtest.h>

#include <vector>

#include "shell/game_system.h"
#include "support/game_fixture.h"
#include "ui/buttons.h"

namespace cathedrion {
namespace {

// Three tabs 100 wide, 120 apart, centred on x 568: they begin at 448, 568 and 688, from y 40.
class PageTabs : public GameTest {
 protected:
  PageTabs() {
    game.screen_ofx = game.screen_ofy = 0;
    page_window_touch_init(game);
  }
  int Step() { return page_window_touch_ctrl(game, 568, 40, 100, 120, 3, 0); }
  // A finger comes down, in the frame in which it does, or is still down.
  void Down(int x, int y, bool new_touch) {
    game.touch_pos_x[0] = x;
    game.touch_pos_y[0] = y;
    game.first_touch_pos_x[0] = new_touch ? x : kNoTouch;
    game.first_touch_pos_y[0] = new_touch ? y : kNoTouch;
    game.last_touch_pos_x[0] = game.last_touch_pos_y[0] = kNoTouch;
  }
  void Up(int x, int y) {
    game.touch_pos_x[0] = game.touch_pos_y[0] = kNoTouch;
    game.first_touch_pos_x[0] = game.first_touch_pos_y[0] = kNoTouch;
    game.last_touch_pos_x[0] = x;
    game.last_touch_pos_y[0] = y;
  }
};

// A tab counts only for the touch that came down on it and is lifted on it, not cancelled on the
// way by passing over an earlier tab.
TEST_F(PageTabs, ATabIsChosenByATouchThatBeganAndEndsOnIt) {
  struct Point {
    int x, y;
  };
  struct Case {
    const char* what;
    std::vector<Point> path;  // where it comes down, where it moves, where it is lifted
    int answer;
  };
  const Case kCases[] = {
      {"on the middle tab", {{580, 50}, {590, 50}, {590, 50}}, 2},
      {"on the first", {{450, 50}, {450, 50}, {450, 50}}, 1},
      {"lifted on a later tab", {{580, 50}, {700, 50}, {700, 50}}, 0},
      {"an earlier tab cancels", {{580, 50}, {460, 50}, {580, 50}}, 0},
      {"lifted below the row", {{580, 50}, {580, 50}, {580, 90}}, 0},
      {"off the row and back", {{580, 50}, {580, 90}, {580, 50}, {580, 50}}, 2},
      {"began off the row", {{580, 90}, {580, 50}, {580, 50}}, 0},
      {"cancelled, off the row and back",
       {{700, 50}, {580, 50}, {580, 90}, {700, 50}, {700, 50}},
       0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    for (size_t i = 0; i + 1 < c.path.size(); ++i) {
      Down(c.path[i].x, c.path[i].y, i == 0);
      EXPECT_EQ(Step(), 0);
    }
    Up(c.path.back().x, c.path.back().y);
    EXPECT_EQ(Step(), c.answer);
    EXPECT_EQ(game.page_window_touch_id, -1);
    EXPECT_EQ(Step(), 0) << "nothing is followed after the lift";
  }
}

}  // namespace
}  // namespace cathedrion
