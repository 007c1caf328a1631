#include "menus/driver.h"

#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// On a 2160 x 1080 display, whose side margins show the map as well.
class FieldOverlay : public DrawTest {
 protected:
  FieldOverlay() {
    app.gamPha = Phase::kField;
    game.screen_ofx = 72;
    game.screen_width = kScreenWidth + 2 * game.screen_ofx;
    game.clip_enable_flg = false;  // the clip of the design screen would cut the margins off
  }

  GameLib& app = game.gameLibWork;
};

// The tint and the black and white covers lie over the margins too: a cover that left the map
// showing at both sides would hide nothing there.
TEST_F(FieldOverlay, TheTintAndTheCoversFillTheWholeDisplay) {
  struct Case {
    const char* what;
    int tint, cover;
    engine::Color colour;
  };
  for (const auto& [what, tint, cover, colour] :
       {Case{"tint", 1, 0, engine::ColorFromRgb(0x0000FF, 127)},
        Case{"black cover", 0, 2, engine::kBlack}, Case{"white cover", 0, 4, engine::kWhite}}) {
    SCOPED_TRACE(what);
    app.scr_flg[flag::kScreenTint] = static_cast<int8_t>(tint);
    app.scr_flg[flag::kTintAlpha] = 50;
    sint_set(app.scr_hensu, var::kTintColour, 0x0000FF);
    app.scr_flg[flag::kScreenCover] = static_cast<int8_t>(cover);
    StartFrame();
    cock_wrt(game, 0);
    ASSERT_GE(game.req_cnt, 1);
    EXPECT_EQ(game.req_col[0][0], colour);
    EXPECT_EQ(AreaOf(0).width, game.screen_width);
    EXPECT_EQ(AreaOf(0).height, kScreenHeight);
  }
}

// The name entry lays the colour that is current over the whole display before its own screen.
TEST_F(FieldOverlay, TheNameEntryFillsTheDisplayWithTheCurrentColour) {
  __setColor(game, 0x336699);
  cock_wrt(game, layer::kNameEntry);
  ASSERT_GE(game.req_cnt, 1);
  EXPECT_EQ(game.req_col[0][0], engine::ColorFromRgb(0x336699));
  EXPECT_EQ(AreaOf(0).width, game.screen_width + 10);
}

// A layer that takes the input away reports the item-use, target and lock bits as drawn; a
// transition that hides the message window takes it away from a frame with message text, until
// its last move is running.
TEST_F(FieldOverlay, LocksAndTransitionsAnswerTheirBits) {
  constexpr int kLockBits = layer::kItemUse | layer::kUseTarget | layer::kInputLocked;
  for (const int flg : {layer::kItemUse, layer::kInputLocked}) {
    StartFrame();
    EXPECT_EQ(cock_wrt(game, flg) & kLockBits, kLockBits) << flg;
  }
  StartFrame();
  EXPECT_EQ(cock_wrt(game, layer::kBase) & kLockBits, 0);

  for (int kind = 0; kind <= 20; ++kind) {
    for (const bool moving : {false, true}) {
      const bool windowless =
          !moving && (kind == 1 || kind == 2 || kind == 3 || (kind >= 13 && kind <= 16));
      for (const int ended : {0, 0x80}) {
        app.efe_draw_flg = kind | ended;
        app.mov_next_flg = moving;
        StartFrame();
        const int drawn = cock_wrt(game, layer::kMessageWindow | layer::kMessageText);
        EXPECT_EQ((drawn & layer::kMessageWindow) == 0, windowless)
            << "kind " << kind << ", moving " << moving << ", ended " << ended;
        EXPECT_NE(drawn & layer::kMessageText, 0) << kind;
      }
    }
  }
}

}  // namespace
}  // namespace cathedrion
