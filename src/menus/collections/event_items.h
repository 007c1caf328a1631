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

}  // namespace cathedrion
