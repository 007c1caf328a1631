#pragma once

#include <string>

namespace cathedrion {

struct gameSystem;

// The value of an option; 0 for a command.
int GetOptionItemValue(gameSystem& game, int itemID);

// The text on an option's button.
std::u16string GetOptionButtonText(gameSystem& game, int itemID);

// The brightness of an option's button: greyed while it cannot be changed.
int GetOptionButtonRGB(gameSystem& game, int itemID);

// Opens the option screen.
void menu_config_option_init(gameSystem& game);

// One frame of the option screen's input.
void menu_config_option_ctrl(gameSystem& game);

// Draws the option screen.
void menu_config_option_draw(gameSystem& game);

}  // namespace cathedrion
