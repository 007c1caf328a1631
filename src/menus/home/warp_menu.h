#pragma once

#include <string>
#include <string_view>

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// The icon of a warp point.
int GetWarpIcon(gameSystem& game, int mapID);

// The name of a warp point.
std::u16string GetWarpName(gameSystem& game, int mapID);

// Whether the point is the story's next destination.
bool IsNextMap(gameSystem& game, int mapID);

// Draws a warp point's row; answers the press offset.
int warp_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                     const ButtonData& btnData);

// Draws the warp menu.
void menu_warp_draw(gameSystem& game);

// Opens the warp list.
void menu_warp_init(gameSystem& game);

// One frame of it.
void menu_warp_ctrl(gameSystem& game);

}  // namespace cathedrion
