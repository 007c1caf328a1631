#pragma once

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

struct CardData;

// Draws a card of the shop's removal list at `alpha` percent.
void shop_jyokyo_card_button_draw(gameSystem& game, int idx, const ButtonData& btnData,
                                  const CardData& data, int alpha);

}  // namespace cathedrion
