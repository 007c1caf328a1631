#pragma once

#include <cstdint>
#include <string>

namespace cathedrion {

struct gameSystem;

// The caption of a play statistic.
std::u16string GetInfoText(int idx);

// Its value.
int64_t JouhouDataGet(gameSystem& game, int listIdx);

// Opens the help screen.
void menu_help_init(gameSystem& game);

// One frame of the help screen's input.
void menu_help_ctrl(gameSystem& game);

// Draws the help screen.
void menu_help_draw(gameSystem& game);

}  // namespace cathedrion
