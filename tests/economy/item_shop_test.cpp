#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "menus/menu_layers.h"
#include "platform/input/keys.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/button_data.h"

namespace cathedrion {
namespace {

// Rows of the exchange as the table is built: price, and the most that may be owned.
constexpr int kMapRow = 3;   // 10 each, 4 at most
constexpr int kDearRow = 0;  // 500 each, 3 at most

class ItemShop : public GameTest {
 protected:
  ItemShop() { game_data_init(game); }

  // One frame of the shop with `keys` released, as a tap on them is.
  void Tap(int64_t keys) {
    app.joyOldOffTrg = keys;
    menu_shop_ctrl(game);
    app.joyOldOffTrg = 0;
  }

  // One frame with `keys` held, as the count dialog's arrows repeat.
  void Hold(int64_t keys) {
    app.joyCnt = keys;
    menu_shop_ctrl(game);
    app.joyCnt = 0;
  }

  void OpenExchange(int premium) {
    kakin_dat_set(game, premium, false);
    menu_shop_init(game, shop_request::kExchange);
  }
};

TEST_F(ItemShop, CountsWrapAtTheirLimitAndTheTotalFollows) {
  OpenExchange(2'000);
  EXPECT_EQ(get_buy_max(game, kMapRow), 4);   // its cap
  EXPECT_EQ(get_buy_max(game, kDearRow), 3);  // its cap, though 4 could be paid
  shop_item_num_down(game, kMapRow);
  EXPECT_EQ(app.shop_buy_num_list[kMapRow], 4);
  EXPECT_EQ(app.shop_all_price, 40);
  shop_item_num_up(game, kMapRow);
  EXPECT_EQ(app.shop_buy_num_list[kMapRow], 0);
  EXPECT_EQ(app.shop_all_price, 0);

  // What the basket holds already counts against what is left to pay with.
  for (int i = 0; i < 3; ++i) shop_item_num_up(game, kDearRow);
  EXPECT_EQ(app.shop_all_price, 1'500);
  EXPECT_EQ(get_buy_max(game, kMapRow), 4);
  for (int i = 0; i < 4; ++i) shop_item_num_up(game, kMapRow);
  EXPECT_EQ(app.shop_all_price, 1'540);
  EXPECT_FALSE(IsShopItemDesabled(game, kMapRow));  // a row in the basket stays open
}

TEST_F(ItemShop, AGreyedRowSaysWhy) {
  OpenExchange(5);
  EXPECT_EQ(GetShopItemColor(game, kMapRow), kGreyedOut);
  EXPECT_EQ(GetShopDialogText(game, kMapRow), u"邪光石が足りないため、交換できません。");

  kakin_dat_set(game, 2'000, false);
  AddItem(game, 0, 4);
  EXPECT_EQ(GetShopDialogText(game, kMapRow), u"所持数限界のため、交換できません。");
  EXPECT_EQ(get_buy_max(game, kMapRow), 0);
}

TEST_F(ItemShop, TheLastTwoGoodsWaitForTheStory) {
  menu_shop_init(game, shop_request::kExchange);
  EXPECT_EQ(app.mnuMax, 17);
  app.scr_hensu[var::kShopSelector] = 1;
  menu_shop_init(game, shop_request::kExchange);
  EXPECT_EQ(app.mnuMax, 19);
}

// The sale price table holds one entry: an item past it is not for sale, and a price of 0
// divides nothing.
TEST_F(ItemShop, WhatTheTablesDoNotPriceIsNotForSale) {
  for (const int item : {0, 10, 399, 401}) AddItem(game, item, 3);
  EXPECT_EQ(GetWeaponPrice(10), -1);
  EXPECT_EQ(GetWeaponPrice(450), -1);
  menu_shop_init(game, shop_request::kSale);
  EXPECT_EQ(app.mnuMax, 0);

  OpenExchange(2'000);
  app.shop_price_list[kMapRow] = 0;
  EXPECT_EQ(get_buy_max(game, kMapRow), 0);
}

TEST_F(ItemShop, TheCountDialogKeepsOrRestoresTheBasket) {
  OpenExchange(2'000);
  Tap(_KEY_DIR_0);  // the cursor's own row
  ASSERT_EQ(app.selGrp, basket_step::kCount);
  EXPECT_EQ(app.shop_buy_num_list[0], 1);  // it starts at one
  Hold(_KEY_DIR_16);
  EXPECT_EQ(app.shop_all_price, 1'000);
  Tap(_KEY_DIR_SOFT1);
  EXPECT_EQ(app.selGrp, basket_step::kList);
  EXPECT_EQ(app.shop_buy_num_list[0], 0);
  EXPECT_EQ(app.shop_all_price, 0);

  Tap(_KEY_DIR_0);
  Hold(_KEY_DIR_16);
  Tap(_KEY_DIR_22);
  EXPECT_EQ(app.selGrp, basket_step::kList);
  EXPECT_EQ(app.shop_all_price, 1'000);

  // Leaving with a basket asks first.
  Tap(_KEY_DIR_SOFT1);
  EXPECT_EQ(app.selGrp, basket_step::kQuestion);
  EXPECT_EQ(app.selPha, 1);
}

TEST_F(ItemShop, TheGoldShopHasNothingToSettle) {
  app.scr_hensu[var::kFunctionResult] = 0;
  menu_shop_init(game, shop_request::kPurchase);
  EXPECT_EQ(app.mnuMax, 0);
  Tap(_KEY_DIR_18);
  EXPECT_EQ(app.selGrp, basket_step::kMessage);
  EXPECT_EQ(app.diaStr, u"選択されたアイテムがありません。");
}

// Four items that a shop of this test buys, at half these prices; the game's own buys none.
constexpr std::array<int32_t, 10> kPrices = {-1, -1, 100, -1, -1, 40, -1, 60, -1, 10};

TEST_F(ItemShop, ASaleLeavesTheCursorOnItsRow) {
  game.item_prices = kPrices;
  for (const int item : {2, 5, 9}) AddItem(game, item, 1);
  AddItem(game, 7, 2);
  menu_shop_init(game, shop_request::kSale);
  ASSERT_EQ(app.mnuMax, 4);

  app.itemIdx = 2;
  shop_item_num_up(game, 2);
  shop_buy(game);
  EXPECT_EQ(item_get(game, 7, false), 1);
  EXPECT_EQ(app.mnuMax, 4);
  EXPECT_EQ(app.itemIdx, 2);
  EXPECT_EQ(app.itemIdxSta, 0);

  app.itemIdx = 3;
  shop_item_num_up(game, 3);
  shop_buy(game);
  ASSERT_EQ(app.mnuMax, 3);
  EXPECT_EQ(app.itemIdx, 2) << "the last row sold out";

  for (int row = 0; row < 3; ++row) shop_item_num_up(game, row);
  shop_buy(game);
  EXPECT_EQ(app.mnuMax, 0);
  EXPECT_EQ(app.itemIdx, 0);
}

// A row key moves the cursor whatever else the frame holds; of the other keys, back comes first.
TEST_F(ItemShop, BackOutranksTheOtherKeysOfAFrame) {
  OpenExchange(2'000);
  Tap(_KEY_DIR_1 | _KEY_DIR_SOFT1);
  EXPECT_EQ(app.itemIdx, 1);
  EXPECT_EQ(app.cptDrw & layer::kShop, 0);  // left, with nothing in the basket

  OpenExchange(2'000);
  Tap(_KEY_DIR_SOFT1 | _KEY_DIR_18);
  EXPECT_NE(app.selGrp, basket_step::kMessage);
  EXPECT_EQ(app.cptDrw & layer::kShop, 0);
}

}  // namespace
}  // namespace cathedrion
