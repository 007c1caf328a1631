/*
 * Checks how the item shop opens for each kind of request and how its rows, tabs and the inventory
 * list behind it behave. A request goes to menu_shop_init, which sets the deal, the tabs and the
 * rows in the shared app state; the row queries then read that state together with the gold and
 * the items held. Rows can also be added by hand, which must happen after the opening because it
 * decides where they start.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/item_tables.h"
#include "data/menu_tables.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "pictures/widgets.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/variables.h"
#include "support/game_fixture.h"
#include "ui/button_data.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

class ShopOpening : public GameTest {
 protected:
  ShopOpening() { game_data_init(game); }

  // A row of the open shop, as a catalogue would put it there.
  void AddRow(int item_no, int price) {
    // mnuMax is the index for all three lists and goes up only with the last write, so price and
    // count land in the row of their item. have_item_list_max follows it to keep the two lengths
    // equal.
    app.shop_item_list[app.mnuMax] = static_cast<int16_t>(item_no);
    app.shop_price_list[app.mnuMax] = price;
    app.shop_buy_num_list[app.mnuMax++] = 0;
    app.have_item_list_max = app.mnuMax;
  }
};

TEST_F(ShopOpening, TheExchangeOffersItsGoodsAtTheirPricesAndCaps) {
  // Each pair is the price and the most that can be bought, in table order. The first row, for
  // example, costs 500 and is capped at 3.
  constexpr std::array<std::array<int, 2>, 19> kGoods = {{{500, 3},
                                                          {500, 3},
                                                          {300, 3},
                                                          {10, 4},
                                                          {10, 4},
                                                          {100, 99},
                                                          {200, 30},
                                                          {30, 99},
                                                          {20, 99},
                                                          {50, 99},
                                                          {50, 99},
                                                          {400, 1},
                                                          {60, 9},
                                                          {150, 1},
                                                          {500, 99},
                                                          {300, 99},
                                                          {100, 99},
                                                          {50, 99},
                                                          {70, 99}}};
  for (int row = 0; row < 19; ++row) {
    EXPECT_EQ(GDAT::kakin_item_para[row].price, kGoods[row][0]) << row;
    EXPECT_EQ(GDAT::kakin_item_para[row].limit, kGoods[row][1]) << row;
    EXPECT_EQ(GDAT::kakin_item_para[row].item, 0) << row;
  }
  app.scr_hensu[var::kShopSelector] = 1;
  menu_shop_init(game, shop_request::kExchange);
  EXPECT_EQ(app.mnuMax, 19);
  // The list holds row numbers of the exchange table, not item numbers: the table's item field is
  // 0 throughout, so row 18 is listed as 18 and priced at 70.
  EXPECT_EQ(app.have_item_list[18], 18);
  EXPECT_EQ(app.shop_price_list[18], 70);
  EXPECT_EQ(app.scr_hensu[var::kShopRequest], 0);
}

TEST_F(ShopOpening, EachRequestSetsItsDealAndTabs) {
  app.scr_hensu[var::kShopResume] = 1;
  menu_shop_init(game, shop_request::kPurchase);
  EXPECT_EQ(app.shop_mode, shop_kind::kPurchase);
  EXPECT_TRUE(IsShopSoubi(game));
  EXPECT_EQ(game.shop_tab_list, (std::vector<int>{0, 0}));
  EXPECT_TRUE(IsShopWeaponMode(game));

  menu_shop_init(game, 5);  // keeps the deal of the last shop
  EXPECT_EQ(app.shop_mode, shop_kind::kPurchase);
  EXPECT_EQ(app.shop_type, 1);
  EXPECT_EQ(game.shop_tab_list, (std::vector<int>{0}));

  // The sell type is the heading less one: heading 1 gives type 0, the weapons, and heading 3
  // gives type 2.
  app.scr_hensu[var::kShopHeading] = 1;
  menu_shop_init(game, shop_request::kSale);
  EXPECT_EQ(app.shop_mode, shop_kind::kSale);
  EXPECT_EQ(app.shop_sell_type, 0);
  EXPECT_TRUE(IsShopWeaponSell(game));
  EXPECT_TRUE(IsShopWeaponSellMode(game));

  app.scr_hensu[var::kShopHeading] = 3;
  menu_shop_init(game, shop_request::kSale);
  EXPECT_EQ(app.shop_sell_type, 2);
  EXPECT_FALSE(IsShopSoubi(game));
  EXPECT_EQ(app.mnuMax, 0) << "the price table sells nothing";

  // A request above kExchange still opens an exchange, here with type 0 and no rows. The request
  // variable is back at 0 afterwards.
  menu_shop_init(game, shop_request::kExchange + 1);
  EXPECT_EQ(app.shop_mode, shop_kind::kExchange);
  EXPECT_EQ(app.shop_type, 0);
  EXPECT_EQ(app.mnuMax, 0);
  EXPECT_EQ(app.scr_hensu[var::kShopRequest], 0);
  EXPECT_EQ(GetShopIcon(game), ptn::kPremiumIcon);
  EXPECT_EQ(GetShopStr(game), u"交換");
}

TEST_F(ShopOpening, AGoldRowIsGreyedAtTheLimitOrPastTheGold) {
  menu_shop_init(game, shop_request::kPurchase);
  // hen_gold_add takes a difference, so adding 100 less the present gold leaves exactly 100.
  // Against that, row 0 at 60 is affordable but its item is at the limit, row 1 at 200 is too
  // dear, and row 2 with its price of -1 cannot be bought at all.
  hen_gold_add(game, 100 - GetGold(game));
  AddRow(3, 60);
  AddRow(4, 200);
  AddRow(5, -1);
  item_add(game, 3, 999, false);
  EXPECT_EQ(GetShopItemColor(game, 0), kGreyedOut);
  EXPECT_EQ(GetShopDialogText(game, 0), u"所持数限界のため、購入できません。");
  EXPECT_EQ(GetShopItemColor(game, 1), kGreyedOut);
  EXPECT_EQ(GetShopDialogText(game, 1), u"所持金が足りないため、購入できません。");
  EXPECT_EQ(GetShopItemColor(game, 2), kGreyedOut);
  EXPECT_EQ(GetShopDialogText(game, 2), u"購入することができません。");

  // One of the 999 is left, so the limit no longer counts, and 100 gold pays for one item at 60
  // but not for two.
  item_add(game, 3, -998, false);
  EXPECT_EQ(get_buy_max(game, 0), 1);
  shop_item_num_up(game, 0);
  EXPECT_EQ(app.shop_all_price, 60);
  hen_gold_add(game, -100);
  EXPECT_EQ(GetShopItemColor(game, 0), kFullBrightness) << "a row in the basket stays choosable";
}

TEST_F(ShopOpening, GroupsIconsAndEffectsOfItems) {
  // The pairs sit on the edges of the ranges: 0 to 399 is group 2, 400 to 501 is group 5, and a
  // number on either side of them falls into group 0.
  for (const auto& [item_no, group] :
       {std::pair{-1, 0}, {0, 2}, {399, 2}, {400, 5}, {501, 5}, {502, 0}})
    EXPECT_EQ(get_item_group(item_no), group) << item_no;
  EXPECT_EQ(GetSoubiKoukaParam(game, 0, 244), 1);
  EXPECT_EQ(app.kouka_hatudou_soubi, 0);
  EXPECT_EQ(GetSoubiKoukaParam(game, 0, 5), 0);
  EXPECT_EQ(GetSoubiKoukaParam(game, 1, 244), 0);
}

TEST_F(ShopOpening, TheGroupCursorRebuildsTheListAndPullsTheCursorIn) {
  // Items added with the last argument true are listed 400 higher, so 2 and 9 appear as 402 and
  // 409. Item 4, added with false, belongs to another group and is left out of this list.
  item_add(game, 2, 1, true);
  item_add(game, 9, 1, true);
  item_add(game, 4, 1, false);
  app.selGrp = 3;
  // Both positions lie past the two rows that the rebuilt list will have, so each is pulled back
  // to the last row, 1.
  app.itemIdx = 8;
  app.itemIdxSta = 6;
  item_reset(game, 1, 1, 0);
  ASSERT_EQ(app.have_item_list_max, 2);
  EXPECT_EQ(app.have_item_list[0], 402);
  EXPECT_EQ(app.have_item_list[1], 409);
  EXPECT_EQ(app.itemIdx, 1);
  EXPECT_EQ(app.itemIdxSta, 1);
  EXPECT_EQ(have_item_list_idx_get(game, 409), 1);
  EXPECT_EQ(have_item_list_idx_get(game, 4), -1);

  // This group has no rows, so even 402, which the former list held, is no longer found.
  app.selGrp = 0;
  item_reset(game, 1, 1, 0);
  EXPECT_EQ(app.have_item_list_max, 0);
  EXPECT_EQ(have_item_list_idx_get(game, 402), -1);
}

TEST_F(ShopOpening, BothTabSetsOfTheShopHoldOnePlainTab) {
  for (const int set : {31, 32}) {
    EXPECT_EQ(MenuTabMax(set), 1) << set;
    ASSERT_EQ(GDAT::menuTabIconTbl[set].size(), 1u) << set;
    EXPECT_EQ(GDAT::menuTabIconTbl[set][0].picture, 0) << set;
    EXPECT_LT(GDAT::menuTabIconTbl[set][0].second_picture, 1) << set;
  }
}

}  // namespace
}  // namespace cathedrion
