/*
 * Checks the small parts that the item and skill screens are built from. The table lookups are
 * called directly. The drawn parts are put into the fixture's `screen` callback and run through
 * `Frames`, after which a test reads the tap areas left in `sys_button_key` and the shapes drawn
 * for a given pattern. The callback has to be set before `Frames` is called, because nothing is
 * drawn or registered until then.
 */
#include <gtest/gtest.h>

#include <array>

#include "economy/inventory.h"
#include "menus/items/item_list.h"
#include "pictures/widgets.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/widget_fixture.h"
#include "ui/buttons.h"

namespace cathedrion {
namespace {

using Areas = std::array<bool, 6>;

// Areas are two columns by three rows, numbered across.
TEST(SkillTargetAreas, AreMarkedByTheShapeOfTheRangeAroundTheArea) {
  struct Case {
    int range, area;
    Areas marked;
  };
  // The rows are 0 1, 2 3 and 4 5. Range 3 marks an area and its right neighbour, so 2 gives 2 and
  // 3, but 3 gives itself alone and does not run on into the next row. Range 19 reaches one row
  // down: 0 gives 0 and 2, while 4 is in the last row and stays alone.
  const Case cases[] = {
      {0, 3, {0, 0, 0, 1, 0, 0}},  {2, 5, {0, 0, 0, 0, 0, 1}},  {21, 2, {1, 1, 1, 1, 1, 1}},
      {22, 0, {1, 1, 1, 1, 1, 1}}, {23, 4, {1, 1, 0, 0, 0, 0}}, {3, 2, {0, 0, 1, 1, 0, 0}},
      {3, 3, {0, 0, 0, 1, 0, 0}},  {17, 2, {1, 0, 1, 1, 1, 0}}, {13, 2, {1, 0, 1, 1, 1, 0}},
      {19, 0, {1, 0, 1, 0, 0, 0}}, {19, 4, {0, 0, 0, 0, 1, 0}}, {18, 0, {1, 0, 1, 0, 1, 0}},
      {18, 2, {0, 0, 1, 0, 1, 0}}, {20, 3, {0, 0, 0, 1, 0, 1}}, {4, 0, {1, 1, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    Areas marked{};
    // Starts with every area marked, so the function has to clear the ones outside the range and
    // not merely set the ones inside.
    marked.fill(true);
    SkillTargetAreaWhetherSet(c.range, c.area, marked);
    EXPECT_EQ(marked, c.marked) << c.range << " from " << c.area;
  }
}

TEST(ArenaMonsters, AreThoseOfTheArenaList) {
  EXPECT_TRUE(tougijyou_monster_chk(999));
  EXPECT_FALSE(tougijyou_monster_chk(0));
  EXPECT_FALSE(tougijyou_monster_chk(5));
}

class ItemKitPieces : public WidgetTest {};

// Bounds are the longest row and the number of rows; a key that the table lacks starts at 0, 0.
TEST_F(ItemKitPieces, TheHardwareKeyCursorStartsOnItsKeyInTheTable) {
  struct Case {
    int table, key, x, y, max_x, max_y;
  };
  // Key 8 of table 11 is found at y 5 with a bound of 6, so the bound is a count and the last
  // valid index is one less.
  for (const Case& c : {Case{8, 9, 1, 1, 5, 2}, Case{3, 5, 1, 2, 3, 4}, Case{8, 77, 0, 0, 5, 2},
                        Case{11, 8, 0, 5, 1, 6}}) {
    hard_key_data_init(game, c.table, c.key);
    EXPECT_EQ(app.hard_key_idx, c.table);
    EXPECT_EQ(app.hard_key_x, c.x) << c.table << " " << c.key;
    EXPECT_EQ(app.hard_key_y, c.y) << c.table << " " << c.key;
    EXPECT_EQ(app.hard_max_x, c.max_x) << c.table << " " << c.key;
    EXPECT_EQ(app.hard_max_y, c.max_y) << c.table << " " << c.key;
  }
}

TEST_F(ItemKitPieces, ThePageArrowsAndALabelledButtonTakeTheirTaps) {
  int answer = 0;
  screen = [&] {
    menu_allow_draw(game, 100, 900, 300);
    // The two buttons differ in size, place and key and in the flag after the label, which decides
    // whether the tap area is the drawn box or a taller one.
    answer = menu_button_draw(game, 200, 400, 160, 40, false, 100, KEY_DIR_20, false, u"決定",
                              false, 0xffffff);
    menu_button_draw(game, 500, 400, 160, 40, false, 100, KEY_DIR_21, false, u"決定", true,
                     0xffffff);
  };
  Frames(2);
  EXPECT_EQ(answer, 100);
  struct Case {
    int key, x, y, width, height;
  };
  // Button 20 is drawn at y 400 with height 40, and its tap area reaches 8 further up and down:
  // 392 and 56. Button 21 has the flag set and keeps exactly 400 and 40.
  for (const Case& c : {Case{KEY_DIR_SC_UP, 80, 285, 68, 80}, Case{KEY_DIR_SC_DN, 880, 285, 68, 80},
                        Case{KEY_DIR_20, 200, 392, 160, 56}, Case{KEY_DIR_21, 500, 400, 160, 40}}) {
    const RectInt area = game.sys_button_key[c.key].area;
    EXPECT_EQ(area.x, c.x) << c.key;
    EXPECT_EQ(area.y, c.y) << c.key;
    EXPECT_EQ(area.width, c.width) << c.key;
    EXPECT_EQ(area.height, c.height) << c.key;
  }
  const auto arrows = ShapesOfPattern(game, ptn::kPageArrow);
  // Without a shape the loop below would pass without checking anything.
  ASSERT_FALSE(arrows.empty());
  for (const DrawnShape& arrow : arrows) EXPECT_NEAR(arrow.alpha, 0.70f, 0.01f);
}

// The count's sign stands further left for each digit; the equipped row shows no count.
TEST_F(ItemKitPieces, AnItemRowPutsTheCountSignBeforeItsDigits) {
  constexpr int kItem = 1;
  struct Case {
    int count, row;
    float sign_x;  // -1: no sign
  };
  // One digit puts the sign at 153 and two digits at 145, so the extra digit costs 8. A count of 0
  // still shows its sign.
  for (const Case& c : {Case{0, 0, 153}, Case{5, 0, 153}, Case{12, 0, 145}, Case{5, 9999, -1}}) {
    // Adds the difference to what is already held, since the stock carries over between cases.
    // Going from 12 to 5 adds -7.
    item_add(game, kItem, c.count - item_get(game, kItem, false), false);
    ASSERT_EQ(item_get(game, kItem, false), c.count);
    screen = [&] { ItemButtonDataDraw(game, 100, 200, c.row, kItem, 100); };
    Frames(2);
    const auto signs = ShapesOfPattern(game, ptn::kTimesSign);
    if (c.sign_x < 0) {
      EXPECT_TRUE(signs.empty()) << c.count;
      // Leaves before `signs[0]` is read, because the equipped row has no sign to look at.
      continue;
    }
    ASSERT_EQ(signs.size(), 1u) << c.count;
    EXPECT_FLOAT_EQ(signs[0].x, c.sign_x) << c.count;
    EXPECT_FLOAT_EQ(signs[0].y, 234) << c.count;
  }
}

}  // namespace
}  // namespace cathedrion
