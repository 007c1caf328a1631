#include <gtest/gtest.h>

#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/rewards.h"
#include "economy/inventory.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using TargetChoiceTest = BattleTest;

TEST_F(TargetChoiceTest, SmallQueriesOfTheItemAndCardLists) {
  for (const auto& [card, tab] : {std::pair{-1, 0}, {0, 1}, {659, 1}, {660, 3}, {675, 3}, {676, 0}})
    EXPECT_EQ(BtlSkillTabGet(card), tab) << card;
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
    app.getItemEfeArea[0] = {-5, -5};
    BtlEmyDropEfectAreaSet(game, size, 7);
    EXPECT_EQ(app.getItemEfeArea[0][0], first) << size;
    EXPECT_EQ(app.getItemEfeArea[0][1], second) << size;
  }
}

// The page of seven that holds the item last used is shown, with the cursor on that item.
TEST_F(TargetChoiceTest, TheItemListReopensOnTheItemLastUsed) {
  StartBattle();
  for (int item = 0; item < 12; ++item) {
    item_add(game, 400 + item, 1, false);
    have_item_list_add(game, 400 + item);
  }
  app.scr_hensu[var::kBattleItemCursor] = 409;
  BtlItemCursorSet(game);
  ASSERT_EQ(app.have_item_list_max, 12);
  EXPECT_EQ(app.itemIdx, 9);
  EXPECT_EQ(app.itemIdxSta, 7);
  EXPECT_EQ(app.itemIdxStaKeep, 7);
}

}  // namespace
}  // namespace cathedrion
