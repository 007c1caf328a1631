#include "ui/buttons.h"

#include "draw2d/fills.h"
#include "draw2d/text.h"
#include "shell/game_system.h"
#include "support/widget_fixture.h"
#include "ui/field_hud.h"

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

}  // namespace
}  // namespace cathedrion
