#pragma once

#include <string>
#include <string_view>

#include "ui/button_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The icon of an entry.
int GetZukanIcon(gameSystem& game, int zukanID);

// An entry's name, or question marks until the monster has been seen.
std::u16string GetZukanName(gameSystem& game, int zukanID);

// The icon of a heading.
int GetZukanLabelIcon(int zukanID);

// The area that heading row `idx` names.
std::u16string GetZukanLabelName(gameSystem& game, const ListData& listData, int idx);

// Draws an entry's row; answers the press offset.
int zukan_button_draw(gameSystem& game, int iconID, std::u16string_view name, bool newFlag,
                      const ButtonData& btnData);

// Draws a heading row; answers 0.
int zukan_label_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                            const ButtonData& btnData);

// Records a monster as seen.
void mon_zukan_set(gameSystem& game, int monster);

}  // namespace cathedrion
