#include "ui/buttons.h"

#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "pictures/digits.h"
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

class CountBadge : public DrawTest {};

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

// So that an owned count at full size keeps its digits apart.
TEST_F(CountBadge, EachOfItsDigitsFitsItsStep) {
  for (int digit = 0; digit < 10; ++digit)
    EXPECT_LE(app.all_ptn[4 * (ptn::kMiddleDigits + digit) + 2], 11) << digit;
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
