#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "data/number_tables.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/button_data.h"
#include "ui/dialogs.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

bool Near(float a, float b) { return std::abs(a - b) < 0.5f; }

class ShopTabs : public WidgetTest {
 protected:
  // The shop's own column of tabs for tab set `tabs`, keys from 24.
  void DrawColumn(int tabs) {
    screen = [&, tabs] { MenuTabDraw(game, tabs, 0, KEY_DIR_10, 0); };
    Frames();
  }
};

// A lone tab is the current one: a name-plate window at x 16 around the ordinary item icon.
TEST_F(ShopTabs, ALoneTabIsANamePlateAtSixteen) {
  DrawColumn(31);
  const auto grounds = ShapesOfPattern(game, ptn::kNamePlateGround);
  ASSERT_EQ(grounds.size(), 1u);
  EXPECT_TRUE(Near(grounds[0].x, 16 + 25)) << grounds[0].x;
  EXPECT_TRUE(Near(grounds[0].y, 258 + 3)) << grounds[0].y;
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kDimTabLeft).empty());
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kStoreIcon).empty());

  const auto icons = ShapesOfPattern(game, ptn::kItemIcon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_TRUE(Near(icons[0].x, 24)) << icons[0].x;
  EXPECT_TRUE(Near(icons[0].y + icons[0].height / 2, 258 + 43)) << icons[0].y;
}

// The other tabs are plain strips; the current one is not a key, the others are, and none is
// while a layer that owns the keys is open.
TEST_F(ShopTabs, OnlyTheOtherTabsAreKeysAndOnlyWhileNoLayerHoldsThem) {
  constexpr std::array<int, 6> kThree = {0, 0, 0, 0, 0, 0};
  app.selTab = 1;
  screen = [&] { menu_tab_draw(game, 1, kThree, KEY_DIR_10, 0, 0); };
  Frames();
  const auto strips = ShapesOfPattern(game, ptn::kStripGround);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_TRUE(Near(strips[0].x, 16));
  EXPECT_TRUE(Near(strips[0].y, 258 - 88));
  EXPECT_TRUE(Near(strips[1].y, 258 + 88));
  EXPECT_EQ(ShapesOfPattern(game, ptn::kNamePlateGround).size(), 1u);

  // A tap on another tab reaches the screen only while no layer that owns the keys is open.
  struct Case {
    int layers;
    bool reaches;
  };
  for (const Case c :
       {Case{0, true}, Case{layer::kPagedListLock, false}, Case{layer::kUseTarget, false},
        Case{layer::kItemUse, false}, Case{layer::kInputLocked, false}}) {
    app.mnuFlg = c.layers;
    app.selTab = 1;
    int64_t released = 0;
    screen = [&] {
      released |= app.joyOldOffTrg;
      MenuTabDraw(game, 31, 0, KEY_DIR_10, 0);
    };
    Frames();
    Tap(46, 258 + 43);
    EXPECT_EQ((released & _KEY_DIR_10) != 0, c.reaches) << std::hex << c.layers;
  }
}

// The settle button is written in black, and in the grey of every refused button while there is
// nothing to settle, each without an outline.
TEST_F(ShopTabs, TheSettleButtonIsWrittenInBlack) {
  for (const auto& [brightness, colour] :
       {std::pair{kFullBrightness, color::kBlack}, std::pair{kGreyedOut, color::kDisabled}}) {
    BeginDrawPass(game);
    shop_buy_button_draw(game, u"購入する", 480, 480, 0, brightness);
    EXPECT_EQ(game.shared_data.now_col, colour) << brightness;
    int glyphs = 0;
    for (const int i : game.font_str_req_dict) glyphs += game.str_req[i].c == u'購';
    EXPECT_EQ(glyphs, 1) << brightness;
    EndDrawPass(game);
  }
}

// The count dialog's number sits in a panel window like the dialog's own.
TEST_F(ShopTabs, TheCountDialogShowsItsNumberInAPanel) {
  game_data_init(game);
  kakin_dat_set(game, 2'000, false);
  menu_shop_init(game, shop_request::kExchange);
  app.selGrp = basket_step::kCount;
  screen = [&] { shop_count_dialog_draw(game); };
  Frames();
  EXPECT_TRUE(ShapesOfPattern(game, ptn::kInsetGround).empty());
  EXPECT_EQ(ShapesOfPattern(game, ptn::kPanelGround).size(), 2u);
}

// A cell of the shop's grid frames its icon, shown at 70 %, tints the badge of its count from the
// colour table (entry 5 on a row that cannot be chosen) and rules a line under each number.
TEST_F(ShopTabs, AGridCellFramesItsIconAndRulesItsNumbers) {
  game_data_init(game);
  menu_shop_init(game, shop_request::kExchange);
  const int icon = get_item_icon(app.shop_item_list[0]);
  for (const auto& [balance, badge] : {std::pair{2'000, 0}, std::pair{0, 5}}) {
    SCOPED_TRACE(balance);
    kakin_dat_set(game, balance, false);
    screen = [&] { shop_item_draw(game, 0, 100, 200, 410, 80, false); };
    Frames();

    const auto frames = ShapesOfPattern(game, ptn::kDimPanelTopLeft);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(Near(frames[0].x, 110));
    EXPECT_TRUE(Near(frames[0].y, 200 + 40 - 29));
    const auto icons = ShapesOfPattern(game, icon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_TRUE(Near(icons[0].width, get_ptn_width(game, icon) * 0.7f)) << icons[0].width;
    const auto badges = ShapesOfPattern(game, ptn::kTimesSign);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0].rgb, GDAT::ptn_col_tbl[badge]);

    auto lines = ShapesOfPattern(game, ptn::kDivider);
    ASSERT_EQ(lines.size(), 2u);
    std::ranges::sort(lines, {}, &DrawnShape::x);
    for (const auto& [line, number_end] : {std::pair{lines[0], 100 + 207}, {lines[1], 100 + 294}}) {
      EXPECT_LT(line.x, number_end - 40) << number_end;
      EXPECT_GE(line.x + line.width + 2, number_end) << number_end;  // the stretch rounds
    }
    EXPECT_LT(lines[0].x + lines[0].width, lines[1].x) << "one line for each number";
  }
}

// The changes of a piece of equipment are outlined: rises in cyan, falls in red, and of the
// attributes only those of its kind.
TEST_F(ShopTabs, EquipmentChangesAreOutlinedInTheirColours) {
  constexpr std::array<int, 8> kChanges = {0, 0, 5, -3, 9, 9, 0, 0};
  BeginDrawPass(game);
  soubi_para_draw(game, kChanges, 100, 100, true);
  struct Case {
    char16_t first;
    int colour;
  };
  for (const auto& [first, colour] : {Case{u'A', 0x00FFFF}, Case{u'D', 0xFF0000}, Case{u'V', 0}}) {
    int bodies = 0;
    int outlines = 0;
    for (const int i : game.font_str_req_dict) {
      const FontStrReqPos& glyph = game.str_req[i];
      if (glyph.c != first) continue;
      ++(ColorChgHexadecimal(glyph.col) == colour ? bodies : outlines);
    }
    const bool shown = colour != 0;
    EXPECT_EQ(bodies, shown ? 1 : 0) << static_cast<char>(first);
    EXPECT_EQ(outlines, shown ? 8 : 0) << static_cast<char>(first);
  }
  EndDrawPass(game);
}

// While the pages slide, the page coming in is drawn in a layer of its own that shows only the
// grid's window.
TEST_F(ShopTabs, TheIncomingPageShowsOnlyInsideTheGrid) {
  game_data_init(game);
  menu_shop_init(game, shop_request::kExchange);
  app.menu_idx_start = 0;
  app.menu_prev_idx_start = 8;
  app.menu_flick_jump_idx = -1;
  app.menu_pos_add_x = 900;  // the incoming page's right column shows
  screen = [&] { shop_item_list_draw(game, 30, 80, -1); };
  Frames();
  std::vector<int> layers;
  for (const DrawnShape& cell : ShapesOfPattern(game, ptn::kMessageGround))
    if (std::ranges::find(layers, cell.layer) == layers.end()) layers.push_back(cell.layer);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(game.gcam_keepCamPosX[layers[1]], 476.0f);
  EXPECT_EQ(game.gcam_keepCamPosY[layers[1]], 260.0f);
}

}  // namespace
}  // namespace cathedrion
