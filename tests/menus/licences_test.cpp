#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

#include "data/system_texts.h"
#include "draw2d/materials.h"
#include "draw2d/text.h"
#include "menus/settings/notices.h"
#include "pictures/windows.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/painting.h"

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

// The first and the last line shown stand clear of the ornaments in the window's corners, on the
// design screen, where the window's corners are those of the screen.
TEST_F(Licences, TheLinesStandClearOfTheWindowsCorners) {
  constexpr std::array kCorners = {ptn::kWindowTopLeft, ptn::kWindowTopRight,
                                   ptn::kWindowBottomLeft, ptn::kWindowBottomRight};
  constexpr float kGap = 3;   // pixels between a glyph's ink and a corner's
  constexpr int kFaint = 96;  // the least alpha that shows as ink, above the inner rule
  Open();
  screen = [&] { drawButtonNasuFont(game, false); };
  for (const int offset : {0, End()}) {
    app.help_idx_sta = static_cast<int16_t>(offset);
    Frames();
    std::vector<DrawnShape> corners;
    for (const int corner : kCorners)
      std::ranges::copy(ShapesOfPattern(game, corner), std::back_inserter(corners));
    ASSERT_EQ(corners.size(), 4u);
    int near = 0;
    for (const DrawnShape& glyph : DrawnShapes(game)) {
      if (glyph.texture != texture_slot::kFontAtlas) continue;
      for (const DrawnShape& corner : corners) {
        const float left = std::max(glyph.x, corner.x) - kGap;
        const float right = std::min(glyph.x + glyph.width, corner.x + corner.width) + kGap;
        const float top = std::max(glyph.y, corner.y) - kGap;
        const float bottom = std::min(glyph.y + glyph.height, corner.y + corner.height) + kGap;
        if (left >= right || top >= bottom) continue;
        ++near;
        // No pixel of the corner's ink within kGap of a pixel of the glyph's.
        for (float y = top; y < bottom; ++y) {
          for (float x = left; x < right; ++x) {
            if (!HasInkIn(game, glyph, x, y, x + 1, y + 1, kFaint)) continue;
            EXPECT_FALSE(
                HasInkIn(game, corner, x - kGap, y - kGap, x + 1 + kGap, y + 1 + kGap, kFaint))
                << "offset " << offset << ": the glyph at (" << glyph.x << ", " << glyph.y
                << ") touches the corner at (" << x << ", " << y << ")";
          }
        }
      }
    }
    EXPECT_GT(near, 0) << "offset " << offset << ": lines reach into the corners' pieces";
  }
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

// Outside Japanese the buttons carry their English captions; the licence button stays away while
// its guard runs, and the guard swallows the keys of its frames.
TEST_F(Licences, TheButtonsSpeakEnglishOutsideJapanAndTheGuardSwallowsKeys) {
  game.japan = false;
  game.keyButtonEula = KEY_DIR_7;
  screen = [&] {
    drawButtonEula(game, false, 0, 0);
    drawButtonNasuFont(game, false);
  };
  Frames(2);
  const std::u16string& drawn = engine_->drawn_text();
  EXPECT_NE(drawn.find(u"Agreement & Consent"), std::u16string::npos);
  EXPECT_NE(drawn.find(u"About License"), std::u16string::npos);
  EXPECT_EQ(drawn.find(u"規約等同意事項"), std::u16string::npos);
  paint::FontSize(game, paint::kUsualFontSize);
  EXPECT_EQ(game.sys_button_key[game.keyButtonNasuFont].area.width,
            get_str_width(game, u"About License") + 40);

  game.waitNasuFont = 2;
  Frames(2);
  EXPECT_EQ(engine_->drawn_text().find(u"About License"), std::u16string::npos);
  EXPECT_FALSE(game.sys_button_key[game.keyButtonEula].registered()) << "nor the agreement";
  for (const int left : {1, 0}) {
    app.joyTrg = KeyBit(game.keyButtonNasuFont);
    ctrlButtonNasuFont(game);
    EXPECT_EQ(game.waitNasuFont, left);
    EXPECT_EQ(app.joyTrg, 0);
    EXPECT_FALSE(game.isDrawLicensesWin);
  }
}

// The version text turns into the build stamp, with the data version above it, while `selEqu` is
// set; its tap area holds the text and ten pixels around it.
TEST_F(Licences, TheVersionTextTurnsIntoTheBuildStamp) {
  game.ver_str = u"1.0.0";
  game.ver_str_res = u"42";
  for (const int stamp : {0, 1}) {
    app.selEqu = stamp;
    screen = [&] { option_varsion_draw(game, 100, 600, KEY_DIR_12); };
    Frames(2);
    const std::u16string& drawn = engine_->drawn_text();
    EXPECT_EQ(drawn.find(u"2021/09/27 21:16") != std::u16string::npos, stamp == 1);
    EXPECT_EQ(drawn.find(u"Res:42") != std::u16string::npos, stamp == 1);
    EXPECT_EQ(drawn.find(u"1.0.0") != std::u16string::npos, stamp == 0);
    EXPECT_EQ(game.font_size, 18);
    const RectInt area = game.sys_button_key[KEY_DIR_12].area;
    paint::FontSize(game, 14);
    EXPECT_EQ(area.x, 90);
    EXPECT_LE(area.y, 590);  // keys are at least 40 high
    EXPECT_GE(area.y + area.height, 624);
    EXPECT_EQ(area.width, get_str_width(game, stamp ? u"2021/09/27 21:16" : u"1.0.0") + 20);
  }
}

}  // namespace
}  // namespace cathedrion
