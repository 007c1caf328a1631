/*
 * Checks small lookups behind item and target choice: which tab a card belongs to, where the item
 * list starts, which areas a drop marks and where the target cursor first lands. The tests write
 * their inputs straight into app, call one function and read the result back from app, so most
 * need no running battle. The two that depend on battlers or the owned-item list call StartBattle
 * first. The target test also swaps in its own item tables before choosing an item.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/flow/battlers/item_tables.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/rewards.h"
#include "data/card_tables.h"
#include "economy/inventory.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using TargetChoiceTest = BattleTest;

TEST_F(TargetChoiceTest, SmallQueriesOfTheItemAndCardLists) {
  // The cards sit on the edges of the ranges: 0 and 659 give tab 1, 660 and 675 give tab 3, and -1
  // and 676, just outside, give 0.
  for (const auto& [card, tab] : {std::pair{-1, 0}, {0, 1}, {659, 1}, {660, 3}, {675, 3}, {676, 0}})
    EXPECT_EQ(BtlSkillTabGet(card), tab) << card;
  // This start scrolls row by row and keeps the index on the last of seven rows: 20 gives 20 - 6 =
  // 14. ItemIdxStartGet below goes by whole pages instead, so 15 gives 14, not 9.
  for (const auto& [index, start] : {std::pair{0, 0}, {6, 0}, {7, 1}, {20, 14}})
    EXPECT_EQ(BtlItemIdxStartGet(index), start) << index;
  app.itemIdx = 15;
  EXPECT_EQ(ItemIdxStartGet(game), 14);
}

TEST_F(TargetChoiceTest, ADropMarksTheAreasThatItsEnemyCovers) {
  struct Case {
    int size, first, second;
  };
  for (const auto& [size, first, second] : {Case{size_class::kThreeRows, 9, -5},
                                            {size_class::kWide, 8, -5},
                                            {size_class::kTwoRows, 7, 9},
                                            {size_class::kSingle, 7, -5}}) {
    app.get_item_cnt = 0;
    // The filler -5 shows which slots the drop writes: from area 7 a two-row enemy fills both with
    // 7 and 9, while the other sizes leave the second untouched.
    app.getItemEfeArea[0] = {-5, -5};
    BtlEmyDropEfectAreaSet(game, size, 7);
    EXPECT_EQ(app.getItemEfeArea[0][0], first) << size;
    EXPECT_EQ(app.getItemEfeArea[0][1], second) << size;
  }
}

constexpr int kColumnFlask = 0;
constexpr int kRowFlask = 1;

// Two flasks thrown at a column and at a row, which this game's own items are not.
const BattleItemTables& FlasksForAColumnAndARow() {
  static const auto uses = [] {
    std::array<GDAT::BattleItemRow, 2> rows;
    rows[kColumnFlask] = {.use = 0, .target = card_target::kColumn};
    rows[kRowFlask] = {.use = 0, .target = card_target::kRow};
    return rows;
  }();
  static const std::array<GDAT::ItemRow, 2> items{};
  // Static, because the test stores the address of these tables in the game, which reads them
  // after this function has returned.
  static const BattleItemTables tables{
      .uses = uses, .no_use = GDAT::btlItemDataTbl.neutral, .items = items};
  return tables;
}

// The row or column of a remembered area is counted from the first enemy area, rounding toward
// zero, party areas included.
TEST_F(TargetChoiceTest, TheRememberedAreaIsTakenToItsRowOrColumn) {
  StartBattle();
  game.battle_item_tables = &FlasksForAColumnAndARow();
  app.btl_com_dat = command_kind::kItem;
  app.have_item_list_max = 1;
  app.itemIdx = 0;
  app.com_set_selUse = 0;
  struct Case {
    int area, row, column;
  };
  // With 6 as the first enemy area, the row is 6 + (area - 6) / 2 * 2 and the column 6 + (area -
  // 6) % 2. Area 3 gives -3 / 2 = -1, so row 4, and -3 % 2 = -1, so column 5.
  for (const auto& [area, row, column] : {Case{-1, 0, 5},
                                          {0, 0, 6},
                                          {1, 2, 5},
                                          {2, 2, 6},
                                          {3, 4, 5},
                                          {4, 4, 6},
                                          {5, 6, 5},
                                          {6, 6, 6},
                                          {7, 6, 7},
                                          {8, 8, 6},
                                          {9, 8, 7},
                                          {10, 10, 6},
                                          {11, 10, 7}}) {
    app.com_set_area_check = area;
    app.have_item_list[0] = kRowFlask;
    BtlFastTargetSet(game, battle_side::kEnemies, card_target::kRow);
    EXPECT_EQ(app.btl_cash_area_idx, row) << area;
    app.have_item_list[0] = kColumnFlask;
    BtlFastTargetSet(game, battle_side::kEnemies, card_target::kColumn);
    EXPECT_EQ(app.btl_cash_area_idx, column) << area;
  }
}

// The page of seven that holds the item last used is shown, with the cursor on that item.
TEST_F(TargetChoiceTest, TheItemListReopensOnTheItemLastUsed) {
  StartBattle();
  for (int item = 0; item < 12; ++item) {
    item_add(game, 400 + item, 1, false);
    have_item_list_add(game, 400 + item);
  }
  // Item 409 stands at index 9 of the twelve, so its page starts at 9 / 7 * 7 = 7.
  app.scr_hensu[var::kBattleItemCursor] = 409;
  BtlItemCursorSet(game);
  ASSERT_EQ(app.have_item_list_max, 12);
  EXPECT_EQ(app.itemIdx, 9);
  EXPECT_EQ(app.itemIdxSta, 7);
  EXPECT_EQ(app.itemIdxStaKeep, 7);
}

}  // namespace
}  // namespace cathedrion
