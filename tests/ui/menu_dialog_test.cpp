/*
 * Draws the message and confirmation dialogs and checks where the cursor and icon patterns land
 * and which area takes the tap. The fixture sets a display wider than the design area and a
 * finished fade, so positions are final after one draw.
 */
#include <array>
#include <string_view>

#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "pictures/cursors.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

class MenuDialogs : public DrawTest {
 protected:
  MenuDialogs() {
    // 88 px are added on both sides of the 1136 wide design area, 1312 in all. Design x 0 is thus
    // not the display's left edge, and full-width areas begin at -88.
    game.screen_ofx = 88;
    game.screen_width = 1136 + 2 * 88;
    app.dialogAniTime = kDialogFadeFrames;
    // Fixes the cursor's bobbing, which is the + 3 in the expected cursor positions.
    app.curMov = 3;
  }
  RectInt AreaFor(int x, int y, int w, int h) {
    sys_key_req(game, KEY_DIR_31, x, y, w, h);
    const RectInt area = game.sys_button_key[KEY_DIR_31].hit;
    sys_key_req(game, KEY_DIR_31, -1, -1, -1, -1);
    return area;
  }
  bool Shows(const std::vector<Placed>& drawn, Placed placed) {
    return std::ranges::find(drawn, placed) != drawn.end();
  }
  // The display's full width from y 64 down: 640 - 64 = 576.
  RectInt BelowTopBand() { return AreaFor(-88, 64, 1312, 576); }
};

TEST_F(MenuDialogs, ResettingEmptiesTheTextsAndTheIcon) {
  app.diaIcon = 188;
  app.diaStr = u"a";
  app.diaSubStr = u"b";
  reset_dialog(game);
  EXPECT_EQ(app.diaIcon, -1);
  EXPECT_TRUE(app.diaStr.empty());
  EXPECT_TRUE(app.diaSubStr.empty());
}

// A one-line message stands its cursor at 902, 346 and takes taps below the top band.
TEST_F(MenuDialogs, AOneLineMessageTakesTapsBelowTheTopBand) {
  dialog_style_msg_draw(game, u"受け取りました", KEY_DIR_10);
  EXPECT_TRUE(Shows(TakePatterns(), {ptn::kCursor, 902, 346 + 3}));
  EXPECT_EQ(game.sys_button_key[KEY_DIR_10].hit, BelowTopBand());

  // Key 10 is still set from the draw above and must be emptied first. Key 0 then means no key:
  // neither 10 nor slot 0 itself is registered.
  game.sys_button_key[KEY_DIR_10] = SoftKey{};
  dialog_style_msg_draw(game, u"受け取りました", 0);
  TakePatterns();
  EXPECT_FALSE(game.sys_button_key[KEY_DIR_10].registered());
  EXPECT_FALSE(game.sys_button_key[0].registered());

  // The explicit view picks the overload for a single text, which has to give the same picture and
  // area as dialog_style_msg_draw.
  menu_dialog_draw(game, std::u16string_view(u"受け取りました"), KEY_DIR_11);
  EXPECT_TRUE(Shows(TakePatterns(), {ptn::kCursor, 902, 346 + 3}));
  EXPECT_EQ(game.sys_button_key[KEY_DIR_11].hit, BelowTopBand());
}

TEST_F(MenuDialogs, AOneLineMessageWithAnIconStandsItLeftOfTheText) {
  constexpr std::u16string_view kText = u"コインを受け取りました";
  app.msgIcon = 188;
  dialog_style_msg_draw(game, kText, KEY_DIR_10);
  // Icon and text are centred together on 568, with 30 px kept for the icon. A text 270 wide gives
  // d = 150 and the icon at 418.
  const int d = (str_getWidth(game, kText) + 30) / 2;
  EXPECT_TRUE(Shows(TakePatterns(), {188, 568 - d, 308}));
  app.msgIcon = -1;
}

// The narrow message takes taps over the whole display.
TEST_F(MenuDialogs, ANarrowMessageTakesTapsOverTheWholeDisplay) {
  constexpr std::array<std::u16string_view, 2> kLines = {u"一行目", u"二行目"};
  menu_dialog_draw(game, kLines, KEY_DIR_12);
  const std::vector<Placed> drawn = TakePatterns();
  EXPECT_TRUE(Shows(drawn, {ptn::kCursor, 902, 375 + 3}));
  EXPECT_EQ(game.sys_button_key[KEY_DIR_12].hit, AreaFor(-88, 0, 1312, 640));
}

// The confirmation's icon stands left of its text, 12 px below the text's line.
TEST_F(MenuDialogs, AConfirmationStandsItsIconLeftOfTheText) {
  app.diaStr = u"交換しますか";
  app.diaIcon = 188;
  for (const bool sub : {false, true}) {
    app.diaSubStr = sub ? u"二行目" : u"";
    menu_dialog_draw(game, KEY_DIR_13, 0xFFFFFF);
    // With a second line the first one moves up by 14, and the icon follows it.
    const int b = sub ? 302 : 316;
    const int w = str_getWidth(game, app.diaStr);
    EXPECT_EQ(game.font_size, 24);
    // The icon is drawn at 40 percent and ends where the centred text begins: an icon 100 wide
    // beside a text of 200 stands at 568 - 40 - 100 = 428.
    const int x = 568 - get_ptn_width(game, 188) * 40 / 100 - w / 2;
    // Dividing by 200 takes half of the 40 percent height: for 100 px and one line, 316 - 20 + 12
    // = 308.
    const int y = b - get_ptn_height(game, 188) * 40 / 200 + 12;
    EXPECT_TRUE(Shows(TakePatterns(), {188, x, y})) << sub;
    EXPECT_EQ(game.sys_button_key[KEY_DIR_13].hit, BelowTopBand());
  }
}

}  // namespace
}  // namespace cathedrion
