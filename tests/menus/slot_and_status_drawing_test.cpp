#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "economy/currencies.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "menus/collections/status.h"
#include "menus/drawing_helpers.h"
#include "menus/home/save_load.h"
#include "menus/menu_layers.h"
#include "pictures/digits.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/input/key_ids.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

bool Near(float a, float b) { return std::abs(a - b) < 0.5f; }

std::vector<DrawnShape> ShapesAt(const gameSystem& game, int pattern, float x, float y) {
  std::vector<DrawnShape> found = ShapesOfPattern(game, pattern);
  std::erase_if(found, [&](const DrawnShape& s) { return !Near(s.x, x) || !Near(s.y, y); });
  return found;
}

// The home menu of a party of three on the design screen, saved into the first slot.
class SlotAndStatusDrawing : public testing::Test {
 protected:
  SlotAndStatusDrawing() : driver_({.device = {.screen = {1136, 640}}}) {
    playtest::RunScript(driver_, kHomeMenuOfThree, "home menu");
    game_save(game, now_get_game_time(game), 0);
    save_item_make(game);
  }

  // As the home menu does for the screens that take its place.
  void GiveWay() { app.mnuFlg = (app.mnuFlg & ~layer::kHomeMenu) | layer::kStacked; }

  void OpenLoadScreen() {
    app.title_jump = true;
    app.sys_save[sys::kLastSlotRow] = 0;
    menu_load_init(game);
    driver_.Step(20);
  }

  playtest::Driver driver_;
  gameSystem& game = driver_.game();
  GameLib& app = game.gameLibWork;
};

TEST_F(SlotAndStatusDrawing, TheStatusScreensMemberTabsLieOverItsMainWindow) {
  GiveWay();
  menu_stat_init(game, 0);
  driver_.Step(10);
  const auto& main = LayoutData::Get().stateMenuData.main;
  const std::vector<DrawnShape> corner = ShapesAt(game, ptn::kWindowTopLeft, main.x, main.y);
  ASSERT_EQ(corner.size(), 1u);
  std::vector<DrawnShape> tabs = ShapesOfPattern(game, ptn::kTabLeft);
  std::ranges::copy(ShapesOfPattern(game, ptn::kDimTabLeft), std::back_inserter(tabs));
  ASSERT_EQ(tabs.size(), 3u) << "one tab for each member";
  for (const DrawnShape& tab : tabs)
    EXPECT_GT(tab.layer, corner[0].layer) << "the tab at y " << tab.y;
}

// Each icon stands 30 pixels square, and its amount in the larger digits ends a fixed way right of
// the icon and 5 pixels below its top: the last digit stands there, the higher ones to its left.
TEST_F(SlotAndStatusDrawing, TheSlotsAmountsEndInLargeDigitsBesideTheirIcons) {
  sint_set(app.scr_hensu, var::kGold, 9'990);
  hen_coin_set(game, 999'990);
  kakin_dat_set(game, 99'990, false);
  game_save(game, now_get_game_time(game), 0);
  save_item_make(game);
  OpenLoadScreen();
  struct Case {
    int icon, offset, digits;
  };
  for (const auto [icon, offset, digits] :
       {Case{ptn::kGoldIcon, 108, 4}, {ptn::kCoinIcon, 66, 6}, {ptn::kPremiumIcon, 76, 5}}) {
    const std::vector<DrawnShape> icons = ShapesOfPattern(game, icon);
    ASSERT_EQ(icons.size(), 1u) << "icon " << icon;
    const DrawnShape& at = icons[0];
    EXPECT_EQ(at.width, 30) << "icon " << icon;
    EXPECT_EQ(at.height, 30) << "icon " << icon;
    constexpr int kAdvance = 12;  // of digit set 5
    EXPECT_EQ(ShapesAt(game, ptn::kHitPointDigits, at.x + offset, at.y + 5).size(), 1u)
        << "the last digit, a 0, beside icon " << icon;
    const float first = at.x + offset - (digits - 1) * kAdvance;
    EXPECT_EQ(ShapesAt(game, ptn::kHitPointDigits + 9, first, at.y + 5).size(), 1u)
        << "the first digit, a 9, beside icon " << icon;
    EXPECT_TRUE(ShapesAt(game, ptn::kHitPointDigits + 9, first - kAdvance, at.y + 5).empty())
        << "no digit before the first beside icon " << icon;
  }
}

// The figures stand, as in the status tabs, turned to the left, and their levels are bare numbers.
TEST_F(SlotAndStatusDrawing, TheSlotsPartyStandsFacingLeftOverItsLevels) {
  OpenLoadScreen();
  const SaveInfoData info = GetSaveInfoData(game, 0);
  ASSERT_EQ(info.party.size(), 3u);
  for (const auto& member : info.party) {
    const int picture = member.charaID + 2;
    const int standing = WalkerCell(game, picture, facing::kLeft, 0, true);
    ASSERT_NE(standing, WalkerCell(game, picture, facing::kLeft, 0, false))
        << "the standing pose is a cell of its own";
    const auto cut = chr_ptn.subspan(6 * standing, 2);
    const auto shapes = DrawnShapes(game);
    EXPECT_TRUE(std::ranges::any_of(
        shapes, [&](const DrawnShape& s) { return s.source_x == cut[0] && s.source_y == cut[1]; }))
        << "member " << member.charaID;
  }
  EXPECT_FALSE(driver_.Shows(u"Lv"));
}

// Every place of the list is a button frame: the cursor's lit, the five slots' plain, and those
// under the slots dimmed.
TEST_F(SlotAndStatusDrawing, TheSlotRowsAreButtonFrames) {
  OpenLoadScreen();
  const auto& layout = LayoutData::Get().m_saveMenuData;
  const float x = layout.list_win.x + layout.btn_win.x;
  const int bottom = layout.list_win.y + game.scroll_clip_size;
  int places = 0;
  for (int top = layout.list_win.y + layout.btn_win.y; top < bottom; top += layout.btn_margin_y) {
    const int frame = places == 0 ? ptn::kLitKeyCapLeft : ptn::kKeyCapLeft;
    EXPECT_EQ(ShapesAt(game, frame, x, top).size(), 1u) << "the place at y " << top;
    ++places;
  }
  EXPECT_GT(places, 5) << "the list has room for more than the five slots";
}

// The pieces of a used slot's row, its play time's clock, digits and separators and its texts,
// stand on its face, clear of the white rim along its top and the gold one along its bottom.
TEST_F(SlotAndStatusDrawing, AUsedSlotsPiecesStandClearOfItsRims) {
  constexpr int kRim = 4;  // a key cap's edge: ink, two rows of colour, ink
  OpenLoadScreen();
  const auto& layout = LayoutData::Get().m_saveMenuData;
  const float left = layout.list_win.x + layout.btn_win.x;
  const float top = layout.list_win.y + layout.btn_win.y;
  ASSERT_EQ(ShapesAt(game, ptn::kLitKeyCapLeft, left, top).size(), 1u) << "the used slot, lit";
  constexpr std::array kFrame = {ptn::kLitKeyCapLeft, ptn::kLitKeyCapRight, ptn::kLitKeyCapTile,
                                 ptn::kLitKeyCapSliver, ptn::kDivider};
  std::vector<DrawnShape> rules = ShapesOfPattern(game, ptn::kDivider);
  std::erase_if(rules, [&](const DrawnShape& s) {
    return s.x < left || s.x >= left + layout.btn_win.w || s.y < top ||
           s.y >= top + layout.btn_win.h;
  });
  ASSERT_EQ(rules.size(), 1u) << "the gold rule across the row's middle";
  const float rule = InkRowsOf(game, rules[0]).top;
  int pieces = 0;
  for (const DrawnShape& shape : DrawnShapes(game)) {
    const int pattern = ShownPattern(game, shape);
    if (pattern < 0 || std::ranges::find(kFrame, pattern) != kFrame.end() || shape.x < left ||
        shape.x >= left + layout.btn_win.w || shape.y >= top + layout.btn_win.h ||
        shape.y + shape.height <= top)
      continue;
    const InkRows ink = InkRowsOf(game, shape);
    EXPECT_GE(ink.top, top + kRim) << "pattern " << pattern << " at x " << shape.x;
    EXPECT_LE(ink.bottom, top + layout.btn_win.h - kRim)
        << "pattern " << pattern << " at x " << shape.x;
    // The hourglass is taller than the face above the rule and stands in front of it.
    if (pattern != ptn::kClockIcon) {
      EXPECT_LE(ink.bottom + 1, rule)
          << "pattern " << pattern << " at x " << shape.x << " leaves no clear row above the rule";
    }
    ++pieces;
  }
  EXPECT_EQ(pieces, 9) << "the clock, six digits and two separators";

  // Its texts, the slot's name, the scenario and the map's name, keep a row of the face between
  // their ink and each rim's.
  const float right = left + layout.btn_win.w;
  const float bottom = top + layout.btn_win.h;
  int glyphs = 0;
  for (const DrawnShape& shape : DrawnShapes(game)) {
    if (shape.texture < 0 || ShownPattern(game, shape) >= 0 || shape.x < left || shape.x >= right ||
        shape.y >= bottom || shape.y + shape.height <= top)
      continue;
    EXPECT_FALSE(HasInkIn(game, shape, left, top, right, top + kRim + 1))
        << "the glyph at (" << shape.x << ", " << shape.y << ") meets the top rim";
    EXPECT_FALSE(HasInkIn(game, shape, left, bottom - kRim - 1, right, bottom))
        << "the glyph at (" << shape.x << ", " << shape.y << ") meets the bottom rim";
    ++glyphs;
  }
  EXPECT_GT(glyphs, 10) << "the slot's name, its scenario and its map's name";
}

void DrawYesNoBox(gameSystem& game) { MenuYesNoDraw(game, u"売却しますか？", 0, 100, KEY_DIR_20); }

// The band carries the question; the answers stand under it.
TEST_F(SlotAndStatusDrawing, TheYesNoBoxsAnswersStandUnderItsBand) {
  GiveWay();
  add_menu(
      game, [](gameSystem&) {}, DrawYesNoBox, [](gameSystem& game) { kill_menu(game); });
  driver_.Step(3);
  EXPECT_EQ(ShapesAt(game, ptn::kWideBarLeft, -5, 240).size(), 1u) << "a wide bar";
  for (const int key : {KEY_DIR_20, KEY_DIR_21}) {
    EXPECT_EQ(game.sys_button_key[key].hit.y, 398) << "key " << key;
    EXPECT_EQ(game.sys_button_key[key].hit.height, 48) << "key " << key;
  }
}

void DrawShopInformation(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.kakin_shop_flg = 1;
  app.selGrp = 2;
  app.selPha = 2;
  app.dialogAniTime = 10;
  menu_save_draw(game);
}

// In the shop the information window stands left of the middle, and a tap anywhere closes it.
TEST_F(SlotAndStatusDrawing, TheShopsInformationWindowAnswersEveryTap) {
  GiveWay();
  add_menu(
      game, [](gameSystem&) {}, DrawShopInformation, [](gameSystem& game) { kill_menu(game); });
  driver_.Step(3);
  EXPECT_EQ(ShapesAt(game, ptn::kPanelTopLeft, 45, 115).size(), 1u);
  const RectInt whole = game.sys_button_key[KEY_DIR_22].hit;
  EXPECT_EQ(whole.y, 0);
  EXPECT_EQ(whole.height, 640);
  EXPECT_EQ(whole.width, 1136);
}

void DrawSlotPage(gameSystem& game) { save_item_draw(game, 0, 238, 100, 0, 0); }

// The older page of a slot marks its line as the slot's name is marked.
TEST_F(SlotAndStatusDrawing, TheOlderSlotPageMarksItsLine) {
  app.sav_tmp_dat[0][slot_summary::kPresent] |= 2;
  GiveWay();
  add_menu(
      game, [](gameSystem&) {}, DrawSlotPage, [](gameSystem& game) { kill_menu(game); });
  driver_.Step(3);
  EXPECT_TRUE(driver_.Shows(u"◆ データ．１　"));
}

}  // namespace
}  // namespace cathedrion
