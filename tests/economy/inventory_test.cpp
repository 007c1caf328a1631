#include "economy/inventory.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

class Inventory : public testing::Test {
 protected:
  std::unique_ptr<gameSystem> owner = std::make_unique<gameSystem>();
  gameSystem& game = *owner;
  GameLib& app = game.gameLibWork;
};

TEST_F(Inventory, CountsLieInTwoFlags) {
  item_add(game, 5, 300, true);
  EXPECT_EQ(app.scr_flg[605], 44);
  EXPECT_EQ(app.scr_flg[2005], 1);
  EXPECT_EQ(item_get(game, 405, false), 300);

  item_add(game, 5, 200, false);
  EXPECT_EQ(app.scr_flg[725], -56);
  EXPECT_EQ(item_get(game, 5, false), 200);

  const Flags before = app.scr_flg;
  item_add(game, item::kCount, 1, false);
  item_add(game, -1, 1, false);
  EXPECT_TRUE(app.scr_flg == before);
}

TEST_F(Inventory, TheHeldListDropsSpentItemsInOrder) {
  for (int number : {430, 401, 415}) have_item_list_add(game, number);
  item_add(game, 430, 1, false);
  item_add(game, 415, 1, false);
  have_item_list_reset(game);
  EXPECT_EQ(HeldItemCount(game), 2);
  EXPECT_EQ(app.scr_hensu[var::kHeldItems + 1], 415);
  EXPECT_TRUE(have_item_list_chk(game, 430));
  EXPECT_FALSE(have_item_list_chk(game, 401));
}

TEST_F(Inventory, ADamagedHeldCountLeavesTheCardBitsAlone) {
  app.scr_hensu[var::kHeldItemCount] = var::kCardsOwned - var::kHeldItems;
  app.scr_hensu[var::kCardsOwned] = 0x55;
  have_item_list_add(game, 400);
  EXPECT_EQ(app.scr_hensu[var::kCardsOwned], 0x55);

  app.scr_hensu[var::kHeldItemCount] = 580;
  EXPECT_FALSE(have_item_list_chk(game, 0x55));
}

TEST_F(Inventory, MenuListsHoldTheHeldItemsOfAGroup) {
  for (int number : {399, 3, 400, 501, 502}) item_add(game, number, 1, false);
  item_list_make(game, item_group::kAllOrdinary);
  EXPECT_EQ(app.have_item_list_max, 2);
  EXPECT_EQ(have_item_list_idx_get(game, 399), 1);

  app.selGrp = 3;
  app.itemIdx = 9;
  app.itemIdxSta = 8;
  item_reset(game, 4, 1, 0);
  EXPECT_EQ(have_item_list_idx_get(game, 501), 1);
  EXPECT_EQ(have_item_list_idx_get(game, 502), -1);
  EXPECT_EQ(app.itemIdx, 1);
  EXPECT_EQ(app.itemIdxSta, 0);
}

TEST_F(Inventory, IconsAndNames) {
  EXPECT_EQ(get_item_icon(item::kCoins), 187);
  EXPECT_EQ(get_item_icon(450), 259);
  EXPECT_EQ(get_item_icon(item::kTickets), 0);
  EXPECT_TRUE(GetItemName(item::kCoins) == u"ゾルコイン");
  for (int nameless : {-1, 103, item::kTickets, 505}) EXPECT_TRUE(GetItemName(nameless).empty());
}

TEST_F(Inventory, TheTimedItemLastsAnHour) {
  app.scr_hensu[var::kTimedItemStart] = 1;
  app.scr_hensu[var::kTimedItemStart + 1] = 59;
  app.scr_hensu[var::kTimedItemStart + 2] = 30;
  app.scr_hensu[var::kTimedItemActive] = 1;
  constexpr int kEnd = 2 * 3600 + 59 * 60 + 30;
  EXPECT_EQ(drop_item_use_time_chk(game, kEnd - 1), 1);
  EXPECT_EQ(drop_item_use_time_chk(game, kEnd), 0);
  EXPECT_EQ(drop_item_use_time_chk(game, kEnd - 1), 0);
}

}  // namespace
}  // namespace cathedrion
