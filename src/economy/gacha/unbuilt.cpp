/*
 * Supplies neutral definitions of gacha functions: the item counts and the sticker bonus are 0,
 * the sticker record is value-initialised, and the drawing and menu functions leave the game state
 * untouched.
 */
#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "economy/gacha/stickers.h"

namespace cathedrion {

int GetGatyaItemMax(gameSystem&, int, int) { return 0; }

int GetGatyaItemNum(gameSystem&, int, int) { return 0; }

ItemData GetStickerData(gameSystem&, const ListData&, int) { return {}; }

void gatya_top_draw(gameSystem&) {}

void gatya_result_draw(gameSystem&) {}

void gatya_help_draw(gameSystem&) {}

void gatya_box_draw(gameSystem&) {}

int GetStickerData(gameSystem&, int) { return {}; }

void menu_gatya_init(gameSystem&) {}

void menu_gatya_ctrl(gameSystem&) {}

}  // namespace cathedrion
