#pragma once

namespace cathedrion {

struct gameSystem;

// The brightness of a shop row: greyed when it cannot be chosen.
int GetShopItemColor(gameSystem& game, int row);

// One frame of the shop.
void menu_shop_ctrl(gameSystem& game);

// Draws the shop.
void menu_shop_draw(gameSystem& game);

// Opens the item shop.
void menu_shop_init(gameSystem& game, int mode);

}  // namespace cathedrion
