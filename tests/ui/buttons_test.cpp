#include "ui/buttons.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "menus/items/descriptions.h"
#include "pictures/digits.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

class Buttons : public WidgetTest {
 protected:
  // Draws the screen and keeps the keys tapped and the press offset of the last frame.
  void Show(const std::function<int()>& draw) {
    screen = [this, draw] {
      offset = draw();
      tapped |= app.joyOldOffTrg;
    };
  }

  int offset = -1;
  int64_t tapped = 0;
};

// A labelled button is always a key cap, whatever style its caller names.
TEST_F(Buttons, ALabelledButtonIsAKeyCapInAnyStyle) {
  const ButtonData data(100, 100, false, KEY_DIR_3, kFullBrightness);
  Show([&] { return button_draw(game, u"OK", 200, 60, window_style::kDimPanel, data, 0xFFFFFF); });
  Frames();
  EXPECT_FALSE(ShapesOfPattern(game, ptn::kKeyCapLeft).empty());
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kDimPanelTopLeft).empty());
}

TEST_F(Buttons, SinkWhileHeldAndTakeTapsOnlyInsideTheirBand) {
  // A row of a list whose top edge lies above the list's clip band.
  const ButtonData row(100, 100, false, KEY_DIR_3, kFullBrightness, 120, 300);
  Show([&] { return button_draw(game, 200, 80, row, color::kWhite); });
  Frames();

  Tap(200, 110);
  EXPECT_EQ(tapped, 0);

  Press(200, 150);
  Frames(2);
  EXPECT_EQ(offset, kPressDepth);
  Lift(200, 150);
  EXPECT_EQ(offset, 0);
  Frames(2);
  EXPECT_EQ(tapped, KeyBit(KEY_DIR_3));
}

// The slides that truncate it stop a pixel short of the whole distance, as the logarithm makes it.
TEST(ExponentValue, GrowsThroughTheLogarithm) {
  struct Case {
    double value, now, max;
    int truncated;
  };
  for (const auto& [value, now, max, truncated] : std::to_array<Case>({{200, 10, 10, 199},
                                                                       {1000, 20, 20, 999},
                                                                       {612, 18, 18, 612},
                                                                       {640, 0, 30, 0},
                                                                       {100, 5, 10, 10}})) {
    EXPECT_EQ(static_cast<int>(ExponentValueGet(value, now, max)), truncated)
        << value << " " << now << "/" << max;
  }
}

// The first and last screen columns of a request's ink, the pattern's cell being drawn over the
// request's area: a screen column is inked where its share of the cell's columns, each taken at its
// most opaque pixel, averages an alpha of 64 or more.
std::pair<int, int> InkSpanOf(const gameSystem& game, int ptn, RectInt area) {
  const auto& app = game.gameLibWork;
  const engine::Image& sheet = game.tex_tbl[game.shared_data.all_img[app.all_idx[ptn]]]->Pixels();
  const int width = app.all_ptn[4 * ptn + 2], height = app.all_ptn[4 * ptn + 3];
  std::vector<int> strongest(width, 0);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const size_t at =
          4 * ((app.all_ptn[4 * ptn + 1] + y) * sheet.width + app.all_ptn[4 * ptn] + x);
      strongest[x] = std::max<int>(strongest[x], sheet.rgba[at + 3]);
    }
  }
  int first = INT_MAX, last = INT_MIN;
  for (int column = 0; column < area.width; ++column) {
    const int from = column * width / area.width;
    const int to = std::max(from + 1, (column + 1) * width / area.width);
    int sum = 0;
    for (int x = from; x < to; ++x) sum += strongest[x];
    if (sum / (to - from) < 64) continue;
    first = std::min(first, area.x + column);
    last = std::max(last, area.x + column);
  }
  return {first, last};
}

class CountBadge : public DrawTest {
 protected:
  // The gap, in clear pixels, between the times sign's ink and the ink of the count's highest
  // digit among this frame's requests; INT_MIN when the frame shows no sign or no count.
  int GapBeforeTheCount() const {
    int sign_end = INT_MIN, count_start = INT_MAX, highest_x = INT_MAX;
    for (int request = 0; request < game.req_cnt; ++request) {
      const int ptn = PatternOf(request);
      const RectInt area = AreaOf(request);
      if (ptn == ptn::kTimesSign) sign_end = InkSpanOf(game, ptn, area).second;
      const bool digit = ptn >= ptn::kMiddleDigits && ptn < ptn::kMiddleDigits + 10;
      if (digit && area.x < highest_x) {
        highest_x = area.x;
        count_start = InkSpanOf(game, ptn, area).first;
      }
    }
    if (sign_end == INT_MIN || count_start == INT_MAX) return INT_MIN;
    return count_start - sign_end - 1;
  }
};

// The count stands at full size, right-aligned 3 pixels left of the badge's point and 2 above it,
// one digit every 11 pixels.
TEST_F(CountBadge, DrawsItsDigitsAtFullSizeElevenPixelsApart) {
  const auto& layout = LayoutData::Get().itemButton();
  item_icon_draw(game, 0, 100, 200, 100, 12, false);
  const int ones = game.req_cnt - 2;
  const int tens = game.req_cnt - 1;
  EXPECT_EQ(PatternOf(ones), ptn::kMiddleDigits + 2);
  EXPECT_EQ(PatternOf(tens), ptn::kMiddleDigits + 1);
  for (const auto& [request, x] : {std::pair{ones, 100 + layout.have_num_x() - 3},
                                   std::pair{tens, 100 + layout.have_num_x() - 14}}) {
    const int ptn = PatternOf(request);
    EXPECT_EQ(AreaOf(request), (RectInt{x, 200 + layout.have_num_y() - 2, app.all_ptn[4 * ptn + 2],
                                        app.all_ptn[4 * ptn + 3]}))
        << ptn;
  }
}

// The count's digits, drawn from the icon's place, end above the row's bottom rim.
TEST_F(CountBadge, ItsDigitsEndAboveTheRowsRim) {
  const auto& layout = LayoutData::Get().itemButton();
  constexpr int kRim = 4;
  int last_ink = -1;
  for (int digit = 0; digit < 10; ++digit) {
    const int ptn = ptn::kMiddleDigits + digit;
    const engine::Image& sheet = game.tex_tbl[game.shared_data.all_img[app.all_idx[ptn]]]->Pixels();
    for (int y = 0; y < app.all_ptn[4 * ptn + 3]; ++y) {
      for (int x = 0; x < app.all_ptn[4 * ptn + 2]; ++x) {
        const size_t at =
            4 * ((app.all_ptn[4 * ptn + 1] + y) * sheet.width + app.all_ptn[4 * ptn] + x);
        if (sheet.rgba[at + 3] >= 64) last_ink = std::max(last_ink, y);
      }
    }
  }
  EXPECT_LT(layout.icon_win_y() + layout.have_num_y() - 2 + last_ink, layout.win_h() - kRim);
}

// A pattern's light, row by row, halved as the renderer halves it on the design-sized display
// (each pixel the mean of a 2 x 2 square from the cell's top left): 0 is clear or dark, 255 white.
std::vector<std::vector<int>> HalvedLightOf(const gameSystem& game, int ptn) {
  constexpr int shrink = 2;
  const auto& app = game.gameLibWork;
  const engine::Image& sheet = game.tex_tbl[game.shared_data.all_img[app.all_idx[ptn]]]->Pixels();
  const int left = app.all_ptn[4 * ptn], top = app.all_ptn[4 * ptn + 1];
  std::vector<std::vector<int>> rows(app.all_ptn[4 * ptn + 3] / shrink,
                                     std::vector<int>(app.all_ptn[4 * ptn + 2] / shrink));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      int sum = 0;
      for (int dy = 0; dy < shrink; ++dy) {
        for (int dx = 0; dx < shrink; ++dx) {
          const auto* pixel =
              &sheet.rgba[4 * ((top + shrink * y + dy) * sheet.width + left + shrink * x + dx)];
          sum += (pixel[0] + pixel[1] + pixel[2]) / 3 * pixel[3] / 255;
        }
      }
      rows[y][x] = sum / (shrink * shrink);
    }
  }
  return rows;
}

// The strokes that a row crosses: runs of light pixels with a dark one between.
int StrokesAcross(const std::vector<int>& row) {
  int strokes = 0;
  bool in_stroke = false;
  for (const int light : row) {
    if (light >= 160 && !in_stroke) ++strokes;
    if (light >= 160) in_stroke = true;
    if (light < 96) in_stroke = false;
  }
  return strokes;
}

// At full size an owned count steps 11 pixels a digit, so each digit's ink stays within 11
// columns; at half size (12 pixels a digit elsewhere) the hollows of 0 and 8 stay open, so that
// a 0 reads as a ring, not a bar.
TEST_F(CountBadge, ItsDigitsFitTheirStepAndKeepTheirHollowsAtHalfSize) {
  for (int digit = 0; digit < 10; ++digit) {
    const int ptn = ptn::kMiddleDigits + digit;
    const engine::Image& sheet = game.tex_tbl[game.shared_data.all_img[app.all_idx[ptn]]]->Pixels();
    int first = app.all_ptn[4 * ptn + 2], last = -1;
    for (int x = 0; x < app.all_ptn[4 * ptn + 2]; ++x) {
      for (int y = 0; y < app.all_ptn[4 * ptn + 3]; ++y) {
        const size_t at =
            4 * ((app.all_ptn[4 * ptn + 1] + y) * sheet.width + app.all_ptn[4 * ptn] + x);
        if (sheet.rgba[at + 3] >= 64) first = std::min(first, x), last = std::max(last, x);
      }
    }
    EXPECT_LE(last - first + 1, 11) << digit;
  }
  // The rows between the top and bottom bars, halved, that cross two strokes: every one in a 0,
  // all but the waist in an 8.
  for (const auto& [digit, hollow_rows] : {std::pair{0, 8}, std::pair{8, 7}}) {
    const auto half = HalvedLightOf(game, ptn::kMiddleDigits + digit);
    std::vector<int> lit;
    for (size_t y = 0; y < half.size(); ++y) {
      if (StrokesAcross(half[y]) > 0) lit.push_back(static_cast<int>(y));
    }
    ASSERT_FALSE(lit.empty()) << digit;
    int open = 0;
    for (int y = lit.front() + 1; y < lit.back(); ++y) open += StrokesAcross(half[y]) == 2;
    EXPECT_EQ(open, hollow_rows) << digit;
  }
}

// An owned count of any length up to the cap, in an item row or in the shop's heading, stands
// apart from its times sign by at least a pixel of the window behind, whatever its highest digit.
TEST_F(CountBadge, ItsTimesSignStandsClearOfTheCountsHighestDigit) {
  constexpr int kItem = 1;
  for (const int amount : {1, 4, 7, 9, 10, 41, 77, 99, 100, 150, 777, 999}) {
    StartFrame();
    item_icon_draw(game, 0, 100, 200, 100, amount, false);
    EXPECT_GE(GapBeforeTheCount(), 1) << "row " << amount;

    StartFrame();
    item_add(game, kItem, amount - item_get(game, kItem, false), false);
    MenuItemSetumeiDraw(game, 40, 70, kItem, 100, true, true);
    EXPECT_GE(GapBeforeTheCount(), 1) << "heading " << amount;
  }
}

TEST_F(Buttons, AShortItemPageFillsItsLastSlotsWithoutKeys) {
  app.have_item_list_max = 3;
  app.have_item_list[0] = 1;
  app.have_item_list[1] = 2;
  app.have_item_list[2] = 3;
  Show([&] {
    item_list_draw(game, 0, 0, 0, true, KEY_DIR_0);
    return 0;
  });
  Frames();
  Tap(54 + 396 + 100, 77 + 90 * 2 + 40);  // the sixth slot
  EXPECT_EQ(tapped, 0);
  Tap(54 + 396 + 100, 77 + 40);  // the second
  EXPECT_EQ(tapped, KeyBit(KEY_DIR_1));
}

TEST_F(Buttons, TheSoftKeyBarShowsWhatItsLabelAsksFor) {
  Show([&] {
    SoftKeyDraw(game);
    return 0;
  });
  app.c_menu_return[0] = soft_key_label::kCancel;
  Frames();
  Tap(1093, 589);  // the back button stands at the bottom right, whatever asks for it
  EXPECT_EQ(tapped, _KEY_DIR_SOFT1);

  tapped = 0;
  app.c_menu_return[0] = soft_key_label::kSkip;
  Frames();
  Tap(1093, 589);
  EXPECT_EQ(tapped, 0);
  EXPECT_EQ(game.double_touch_chk_flg, 1);
}

// A shop that a script has opened over the field leaves the field's own controls in place.
TEST_F(Buttons, TheFieldControlsStayWhileAShopIsOpen) {
  Show([&] {
    cock_waku_draw(game);
    return 0;
  });
  app.gamPha = Phase::kField;
  for (const int shop : {0, 1}) {
    app.scr_hensu[var::kShopRequest] = static_cast<int16_t>(shop);
    Frames();
    EXPECT_TRUE(game.sys_button_key[KEY_DIR_25].registered()) << "dash, shop " << shop;
  }
}

}  // namespace
}  // namespace cathedrion
