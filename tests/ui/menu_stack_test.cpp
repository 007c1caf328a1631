/*
 * Exercises the stack of menu screens and the checks that tell when a menu's animations are over.
 * An entry brings its control, draw and close handlers in that order; menu_exec() runs the kind it
 * is asked for, and kill_menu_ret_all() drives the close handlers until the stack is empty. Idle
 * fills the handlers a test does not look at.
 */
#include "ui/menu_stack.h"

#include <string>

#include "menus/menu_layers.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using MenuStack = GameTest;

void Idle(gameSystem&) {}

TEST_F(MenuStack, DropsTheEleventhScreen) {
  int drawn = 0;
  for (int i = 1; i <= 11; ++i)
    add_menu(
        game, Idle, [&drawn, i](gameSystem&) { drawn = i; }, Idle);
  menu_exec(game, menu_handler::kDraw);
  EXPECT_EQ(drawn, 10);
}

TEST_F(MenuStack, AHandlerOutlivesReplacingItsOwnEntry) {
  std::string seen;
  // Killing the entry drops the stack's hold on this running handler, so menu_exec() must keep it
  // alive until it returns; otherwise the captured word read at the end would be gone.
  const auto replace = [&seen, word = std::string(40, 'a')](gameSystem& owner) {
    kill_menu(owner);
    add_menu(
        owner, Idle, [&seen](gameSystem&) { seen += "drawn"; }, Idle);
    seen = word;
  };
  add_menu(game, replace, Idle, Idle);
  menu_exec(game, menu_handler::kControl);
  menu_exec(game, menu_handler::kDraw);
  const std::string expected(40, 'a');
  EXPECT_EQ(seen, expected + "drawn");
}

TEST_F(MenuStack, ClosingEverythingEndsEvenIfAScreenWillNotClose) {
  int slow_calls = 0;
  int stubborn_calls = 0;
  add_menu(game, Idle, Idle, [&](gameSystem& owner) {
    if (++slow_calls == 3) kill_menu(owner);
  });
  add_menu(game, Idle, Idle, {});
  // Never pops its entry: after ten calls the entry is removed anyway.
  add_menu(game, Idle, Idle, [&](gameSystem&) { ++stubborn_calls; });
  app.mnuFlg = layer::kStacked | layer::kHomeMenu;
  kill_menu_ret_all(game);
  EXPECT_EQ(stubborn_calls, 10);
  EXPECT_EQ(slow_calls, 3);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.mnuFlg, layer::kHomeMenu);
}

TEST_F(MenuStack, AnimationsEndWhenEveryChannelIsAtItsEndOrASubTabSlides) {
  EXPECT_TRUE(MenuActTimeEndChk(game));
  app.menuActTimeEnd[5] = 4;
  EXPECT_FALSE(MenuActTimeEndChk(game));
  app.subTabMoveYTime = -3;
  EXPECT_TRUE(MenuActTimeEndChk(game));
  app.subTabMoveYTime = 0;
  app.menuActTime[5] = 4;
  EXPECT_TRUE(MenuActTimeEndChk(game));

  struct Case {
    int16_t fade, fade2;
    bool ended;
  };
  // In the last case -1 and 1 add up to 0, so the timers must be tested separately, not summed.
  for (const Case& c :
       {Case{0, 0, true}, Case{8, 0, false}, Case{0, -8, false}, Case{-1, 1, false}}) {
    app.menuFadeTime = c.fade;
    app.menuFadeTime2 = c.fade2;
    EXPECT_EQ(SubmenuActTimeEndChk(game), c.ended) << c.fade << " " << c.fade2;
  }
}

}  // namespace
}  // namespace cathedrion
