#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "data/system_texts.h"
#include "menus/settings/notices.h"
#include "pictures/windows.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"

namespace cathedrion {
namespace {

constexpr int kPixel = 65535;  // of the flick speed

class Licences : public WidgetTest {
 protected:
  Licences() {
    game.japan = true;
    initButtonNasuFont(game);
  }

  void Press(int64_t keys) {
    app.joyTrg = keys;
    ctrlButtonNasuFont(game);
    app.joyTrg = 0;
  }
  void Open() { Press(KeyBit(game.keyButtonNasuFont)); }

  static int End() { return (std::ssize(GDAT::NasuFontLicensesStr) - 23) * 22; }
};

TEST_F(Licences, TheButtonOrTheSelectKeyOpensTheWindowAndBlocksTheBackKey) {
  static_assert(std::is_same_v<decltype(GameLib::help_idx_sta), int16_t> &&
                    std::is_same_v<decltype(GameLib::help_idx_ana_y), int16_t> &&
                    std::is_same_v<decltype(GameLib::help_idx_sta_bk), int16_t>,
                "the offset, the drag mark and the drag's start are 16-bit");
  Press(_KEY_DIR_SELECT);
  EXPECT_FALSE(game.isDrawLicensesWin);
  app.genFlg = 2;
  Press(_KEY_DIR_SELECT);
  EXPECT_TRUE(game.isDrawLicensesWin);
  EXPECT_EQ(game.menu_ret_cancel_flg, 1);
  EXPECT_EQ(app.help_idx_ana_y, -1);
}

TEST_F(Licences, HoldingDownScrollsFasterEachFrameAndWrapsAtTheEnd) {
  Open();
  app.joy = _KEY_DIR_DOWN;
  int expected = 0;
  for (int step = 12; step <= 60; step += 12) {
    ctrlButtonNasuFont(game);
    expected += step;
    EXPECT_EQ(app.help_idx_sta, expected);
  }
  for (int frame = 0; frame < 100 && app.help_idx_sta != End(); ++frame) ctrlButtonNasuFont(game);
  ASSERT_EQ(app.help_idx_sta, End());
  ctrlButtonNasuFont(game);
  EXPECT_EQ(app.help_idx_sta, 0);
  app.joy = _KEY_DIR_UP;
  ctrlButtonNasuFont(game);
  EXPECT_EQ(app.help_idx_sta, End()) << "up at the top jumps to the end";
  app.joy = 0;
  ctrlButtonNasuFont(game);
  EXPECT_EQ(app.genCnt, 0);
}

TEST_F(Licences, AGlideSlowsToFortyPercentAndStopsAtAnEnd) {
  Open();
  app.help_idx_ana_spd = -20 * kPixel;
  ctrlButtonNasuFont(game);
  EXPECT_EQ(app.help_idx_sta, 20);
  EXPECT_EQ(app.help_idx_ana_spd, -8 * kPixel);
  ctrlButtonNasuFont(game);
  EXPECT_EQ(app.help_idx_sta, 28);
  EXPECT_EQ(app.help_idx_ana_spd, 0) << "under 15 pixels a frame the glide ends";

  app.help_idx_sta = End() - 5;
  app.help_idx_ana_spd = -35 * kPixel;
  ctrlButtonNasuFont(game);
  EXPECT_EQ(app.help_idx_sta, End());
  EXPECT_EQ(app.help_idx_ana_spd, 0);
}

TEST_F(Licences, TheBackKeyClosesTheWindowAndFreesTheMenusBackKey) {
  Open();
  app.joyOldOffTrg = _KEY_DIR_SOFT1;
  ctrlButtonNasuFont(game);
  EXPECT_TRUE(game.isDrawLicensesWin) << "a release alone comes a frame late";
  Press(_KEY_DIR_SOFT1);
  EXPECT_FALSE(game.isDrawLicensesWin);
  EXPECT_EQ(game.menu_ret_cancel_flg, 0);
  EXPECT_EQ(app.joyOldOffTrg, 0) << "the key words are cleared";
}

// On a display wider than the design screen the text can be dragged in its margins too.
TEST_F(Licences, TheWindowsDragAreaSpansTheWholeDisplay) {
  game.screen_ofx = 72;
  Open();
  drawButtonNasuFont(game, false);
  EXPECT_EQ(game.drag_area_x[1], 0);
  EXPECT_EQ(game.drag_area_wh[1], 1136 + 2 * 72);
}

// The licence button is a panel, lit while the pad's cursor is on it, and takes no key while
// greyed.
TEST_F(Licences, TheButtonIsAPanelLitUnderThePadsCursor) {
  struct Case {
    bool cursor, pad, greyed;
    int corner;  // the panel's top left piece
    bool keyed;
  };
  for (const Case& c : {Case{false, false, false, ptn::kDimPanelTopLeft, true},
                        Case{true, true, false, ptn::kPanelTopLeft, true},
                        Case{true, false, false, ptn::kDimPanelTopLeft, true},
                        Case{false, false, true, ptn::kDimPanelTopLeft, false}}) {
    app.sys_save[sys::kKeyCursor] = c.pad ? 1 : 0;
    app.titleBackDrawFlg = c.greyed;
    screen = [&] {
      ctrlButtonNasuFont(game);
      drawButtonNasuFont(game, c.cursor);
    };
    Frames();
    EXPECT_FALSE(ShapesOfPattern(game, c.corner).empty()) << c.cursor << c.pad << c.greyed;
    EXPECT_TRUE(ShapesOfPattern(game, ptn::kKeyCapLeft).empty());
    Tap(568, 599);
    EXPECT_EQ(game.isDrawLicensesWin, c.keyed) << c.cursor << c.pad << c.greyed;
    game.isDrawLicensesWin = false;
    screen = [] {};
    Frames();
  }
}

}  // namespace
}  // namespace cathedrion
