#include <gtest/gtest.h>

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
  void Down(int x, int y) {
    game.touch_pos_x[0] = x;
    game.touch_pos_y[0] = y;
    game.last_touch_pos_x[0] = game.last_touch_pos_y[0] = kNoTouch;
  }
  void Up(int x, int y) {
    game.touch_pos_x[0] = game.touch_pos_y[0] = kNoTouch;
    game.last_touch_pos_x[0] = x;
    game.last_touch_pos_y[0] = y;
  }
};

TEST_F(PageTabs, ATabIsChosenByATouchLiftedOnIt) {
  struct Case {
    int down_x, move_x, up_x, up_y, answer;
  };
  for (const Case& c : {Case{580, 590, 590, 50, 2},   // on the middle tab
                        Case{450, 450, 450, 50, 1},   // on the first
                        Case{580, 700, 700, 50, 0},   // lifted on a later tab
                        Case{580, 460, 580, 50, 0},   // an earlier tab cancels
                        Case{580, 580, 580, 90, 0}})  // lifted below the row
  {
    Down(c.down_x, 50);
    EXPECT_EQ(Step(), 0);
    Down(c.move_x, 50);
    EXPECT_EQ(Step(), 0);
    Up(c.up_x, c.up_y);
    EXPECT_EQ(Step(), c.answer) << c.down_x << " " << c.move_x << " " << c.up_x;
    EXPECT_EQ(game.page_window_touch_id, -1);
  }
}

}  // namespace
}  // namespace cathedrion
