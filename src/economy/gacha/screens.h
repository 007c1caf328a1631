#pragma once

#include "menus/items/item_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The sticker of a row.
ItemData GetStickerData(gameSystem& game, const ListData& listData, int idx);

// Draws the gacha's first page.
void gatya_top_draw(gameSystem& game);

// Draws the gacha's results.
void gatya_result_draw(gameSystem& game);

// Draws the gacha's help.
void gatya_help_draw(gameSystem& game);

// Draws the gacha's box contents.
void gatya_box_draw(gameSystem& game);

// Draws the window with a relic's name, description and flavour text.
void menu_hihou_description_draw(gameSystem& game, int relic_id, int ofs_x, int ofs_y);

// Opens the gacha for an event script.
void menu_gatya_init(gameSystem& game);

// One frame of it.
void menu_gatya_ctrl(gameSystem& game);

}  // namespace cathedrion
