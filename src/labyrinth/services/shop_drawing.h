#pragma once

#include <span>
#include <string_view>

#include "battle/cards/card_data.h"
#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Draws the shop.
void DungeonShopDraw(gameSystem& game);

// Draws its stock, with keys from `key` on; 0 registers none.
void ShopCardListDraw(gameSystem& game, int list_x, int list_y, int ofs_x, int ofs_y, int key);

// Draws the price of the slot at a point.
void CardPriceDraw(gameSystem& game, int x, int y, int cardID);

// Draws the window that describes the selected slot.
void ShopDescriptionDraw(gameSystem& game, int win_x, int win_y, int win_w, int win_h);

// Draws the removal list with its button and dialogs.
void DungeonShopJyokyoDraw(gameSystem& game);

// Draws that list and the description of the card under its cursor.
void shop_jyokyo_card_draw(gameSystem& game, int ofsY, bool keyFlg);

// Draws one of its cards at `alpha` percent, and notes where the one under the cursor is.
void shop_jyokyo_card_button_draw(gameSystem& game, int /*idx*/, const ButtonData& btnData,
                                  const CardData& data, int alpha);

// Draws a question with the price of the selected slot.
void ShopDialogDraw(gameSystem& game, std::span<const std::u16string_view> str_tbl,
                    std::span<const std::u16string_view> ans_tbl, int sel_max, int KEY_OFFSET);

}  // namespace cathedrion
