/*
 * Drives menu_ctrl one call at a time, a call standing for a frame, with the game in the field
 * phase. The tests set layer bits in app.mnuFlg, send the back key through PressBack and read the
 * bits again to see which layer has closed. A stacked screen needs both its entry on the menu
 * stack and its bit, so PushScreen sets the two together.
 */
#include "menus/driver.h"

#include "support/widget_fixture.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class MenuDriver : public WidgetTest {
 protected:
  MenuDriver() { app.gamPha = Phase::kField; }

  void PressBack() {
    app.joyOldOffTrg = _KEY_DIR_SOFT1;
    menu_ctrl(game);
    // The key is cleared by hand, or each later menu_ctrl call of a test would see another press.
    app.joyOldOffTrg = 0;
  }

  void PushScreen() {
    add_menu(
        game, [this](gameSystem&) { ++control_steps; }, [](gameSystem&) {}, kill_menu);
    app.mnuFlg |= layer::kStacked;
  }

  // Counts the frames in which the pushed screen's control function ran.
  int control_steps = 0;
};

// The press spends one menu_ctrl call of its own, so the 35 counted frames come after it. The
// limit of 60 only keeps a close that hangs from looping forever.
TEST_F(MenuDriver, TheBackKeyClosesTheHomeMenuForGood) {
  app.mnuFlg = layer::kHomeMenu;
  app.scr_hensu[var::kHomeBaseOpen] = 1;
  app.isKyotenMenuOpen = true;
  PressBack();
  int frames = 0;
  for (; app.mnuFlg != 0 && frames < 60; ++frames) menu_ctrl(game);
  EXPECT_EQ(frames, 35);
  EXPECT_EQ(app.scr_hensu[var::kHomeBaseOpen], 0);
  EXPECT_FALSE(app.isKyotenMenuOpen);
}

TEST_F(MenuDriver, AStuckSlideIsCutAfterFiftyFramesAndTheCloseEndsWithIt) {
  app.mnuFlg = layer::kHomeMenu;
  MenuActTimeSet(game, 1, 18, 0, 0, 2, kMenuTimers);  // steps past 18 and never meets it
  app.menuBackFadeTime = -8;
  int frames = 0;
  for (; app.mnuFlg != 0 && frames < 80; ++frames) menu_ctrl(game);
  EXPECT_EQ(frames, 51);
  EXPECT_EQ(app.menuBackFadeTime, 0);
}

TEST_F(MenuDriver, TheBackKeyFirstClosesASubTab) {
  app.mnuFlg = layer::kHomeMenu;
  app.isSubTabDraw = true;
  app.selMnuKeep = 2;
  PressBack();
  // The press only starts a countdown: five more frames leave the tab drawn and the sixth removes
  // it, while the home menu stays.
  EXPECT_EQ(app.subTabCloseTime, 6);
  EXPECT_EQ(app.selMnu, 2);
  for (int frame = 0; frame < 5; ++frame) menu_ctrl(game);
  EXPECT_TRUE(app.isSubTabDraw);
  menu_ctrl(game);
  EXPECT_FALSE(app.isSubTabDraw);
  EXPECT_EQ(app.mnuFlg, layer::kHomeMenu);
}

TEST_F(MenuDriver, APopUpClosesBeforeItsScreenAndTheScreenBeforeTheHomeMenu) {
  app.mnuFlg = layer::kHomeMenu | layer::kPopUp;
  PushScreen();
  PressBack();
  EXPECT_EQ(app.mnuFlg, layer::kHomeMenu | layer::kStacked);
  PressBack();
  EXPECT_EQ(app.mnuFlg, layer::kHomeMenu);
  // The screen's control never ran, not even in the frame where the pop-up took the key.
  EXPECT_EQ(control_steps, 0);
}

TEST_F(MenuDriver, AScreenCanKeepTheBackKey) {
  PushScreen();
  // With this flag set the press does not pop the screen: its control runs once and its stack
  // entry remains.
  game.menu_ret_cancel_flg = 1;
  PressBack();
  EXPECT_EQ(control_steps, 1);
  EXPECT_EQ(game.delegate_idx, 1);
}

TEST_F(MenuDriver, ATintThatFadesToNothingEnds) {
  app.scr_flg[flag::kScreenTint] = 1;
  // The alpha is kept in units of 1/4096: 60 falls to 40 and 20 in two frames, and the third
  // brings it to 0 and clears the tint flag.
  app.data_FlgHalfDrawAlphaWork = 60 * 4096;
  app.data_FlgHalfDrawAlphaAdd = -20 * 4096;
  app.data_FlgHalfDrawAlphaWait = 3;
  screen = [&] { cock_wrt(game, 0); };
  Frames(2);
  EXPECT_EQ(app.scr_flg[flag::kTintAlpha], 20);
  Frames();
  EXPECT_EQ(app.scr_flg[flag::kScreenTint], 0);
}

}  // namespace
}  // namespace cathedrion
