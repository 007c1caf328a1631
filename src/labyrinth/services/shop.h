#pragma once

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

struct CardData;

// Draws a card of the shop's removal list at `alpha` percent.
void shop_jyokyo_card_button_draw(gameSystem& game, int idx, const ButtonData& btnData,
                                  const CardData& data, int alpha);

// Rolls the stock of the floor's shops.
void DungeonShopCardSet(gameSystem& game);

// Opens the shop.
void DungeonShopInit(gameSystem& game);

// One frame of it.
void DungeonShopCtrl(gameSystem& game);

// Draws it.
void DungeonShopDraw(gameSystem& game);

// What the back key does there.
void DungeonShopEnd(gameSystem& game);

}  // namespace cathedrion
