#pragma once

#include "ui/button_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The row painters of `scroll_list_draw`, one for each kind of list. Each draws row `idx` into the
// cell `btnData`, and nothing for a row past the end.
using RowPainter = void(gameSystem& game, int mode, const ListData& listData,
                        const ScrollData& scrollData, int idx, ButtonData btnData);

RowPainter card_list_button_draw;              // a card, as its `list_mode::` asks
RowPainter hihou_list_button_draw;             // a relic
RowPainter quest_list_button_draw;             // a quest or a labyrinth event
RowPainter item_list_button_draw;              // an event item
RowPainter zukan_list_button_draw;             // a monster or the heading of its area
RowPainter dungeon_list_button_draw;           // a labyrinth
RowPainter option_list_button_draw;            // an option or the heading of its group
RowPainter info_list_button_draw;              // a play statistic
RowPainter warp_list_button_draw;              // a warp point
RowPainter sticker_list_button_draw;           // a sticker
RowPainter shop_jyokyo_card_list_button_draw;  // a card that the labyrinth shop offers to remove
RowPainter jisseki_list_button_draw;           // an achievement
RowPainter himitu_list_button_draw;            // a boost of the secret room
RowPainter dungeon_result_list_button_draw;    // a card or relic that a run ended with

}  // namespace cathedrion
