#pragma once

#include <string_view>

#include "menus/items/item_data.h"
#include "ui/button_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The event item of a row.
ItemData GetEventItemData(gameSystem& game, const ListData& listData, int idx);

// Draws an event item's row; answers the press offset.
int item_button_draw(gameSystem& game, const ItemData& data, const ButtonData& btnData);

// The same from an icon and a name.
int item_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                     const ButtonData& btnData);

// The item encyclopedia: its opening, one frame, its drawing and its closing.
void menu_event_item_init(gameSystem& game);
void menu_event_item_ctrl(gameSystem& game);
void menu_event_item_draw(gameSystem& game);
void menu_event_item_ret(gameSystem& game);
// The event items held, with their counts.
ListData GetEventItemList(gameSystem& game);
// Makes them the open list.
void set_event_item_list(gameSystem& game);
// The screen's tabs, which it does not draw.
TabData GetEventItemTabData();
// The window with an item's description and flavour text.
void item_description_draw(gameSystem& game, const ItemData& data, int ofs_x, int ofs_y);

}  // namespace cathedrion
