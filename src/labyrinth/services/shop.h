#pragma once

#include <cstdint>

#include "platform/input/key_ids.h"

namespace cathedrion {

struct gameSystem;

// The card shop. A slot of its stock holds a card, kRemovalBox, or kNoCard once it is sold.

constexpr int kRemovalBox = 999;
constexpr int kShopColumns = 3;
constexpr int kPurchaseFlightFrames = 30;
constexpr int kShopSlideFrames = 10;

// Values of `shopGrp`.
namespace shop_step {
constexpr int kBrowsing = 0;
constexpr int kAccepted = 1;
constexpr int kMessage = 2;
constexpr int kCardFlying = 3;
constexpr int kBought = 4;
constexpr int kRemoval = 5;
}  // namespace shop_step

// Values of `shopJyokyoPha`.
namespace removal_step {
constexpr int kChoosing = 0;
constexpr int kAsking = 1;
constexpr int kFading = 2;
constexpr int kDone = 3;
}  // namespace removal_step

// What `ShopBuyChk` answers.
namespace purchase_check {
constexpr int kAllowed = 0;
constexpr int kTooDear = 1;
constexpr int kDeckFull = 2;
constexpr int kDeckTooSmall = 3;
constexpr int kSold = 4;
}  // namespace purchase_check

// Its keys, beside those of the slots and of the card list.
namespace shop_key {
constexpr int kBuy = KEY_DIR_9;
constexpr int kMessage = KEY_DIR_10;
constexpr int kFirstAnswer = KEY_DIR_12;
}  // namespace shop_key

// Rolls the stock of the floor's three shops.
void DungeonShopCardSet(gameSystem& game);

// Whether one of the first `setMax` slots of a shop holds a card.
bool IsDShopDuplicateCard(gameSystem& game, int cardID, int shopNo, int setMax);

// A slot of the open shop.
int16_t& ShopStock(gameSystem& game, int slot);

// The price in gold of a card or a removal box.
int GetCardPrice(gameSystem& game, int cardID);

// The `purchase_check` of what a slot holds.
int CheckPurchase(gameSystem& game, int goods);

// The same, and notes the price of what is allowed.
int ShopBuyChk(gameSystem& game, int cardID);

// Opens the shop of the chosen square, or of an event.
void DungeonShopInit(gameSystem& game);

// One frame of it.
void DungeonShopCtrl(gameSystem& game);

// What the back key does there.
void DungeonShopEnd(gameSystem& game);

// Opens the list from which a card is put into the removal box.
void DungeonShopJyokyoInit(gameSystem& game);

// One frame of it.
void DungeonShopJyokyoCtrl(gameSystem& game);

// Removes the chosen card, and takes the price.
void DungeonShopCardDelete(gameSystem& game);

// One frame of the shop's question; true once it is decided, with the answer in `selAsk`.
bool shop_dialog_ctrl(gameSystem& game, int64_t DIALOG_KEY, int DIALOG_KEY_OFFSET, int KEY_CANCEL,
                      bool seFlag, bool isSelectWait);

}  // namespace cathedrion
