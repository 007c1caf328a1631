#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the pad-position screen's input.
void menu_setting_ctrl(gameSystem& game);

// Draws the pad-position screen.
void menu_setting_draw(gameSystem& game);

// Opens the pad-position screen.
void menu_setting_init(gameSystem& game);
// Stores the pad's place and closes it.
void menu_setting_ret(gameSystem& game);
// Moves the pad back from beyond the right and lower ends of its area after it has grown.
void KeepPadInArea(gameSystem& game);

// Opens the key-controller screen.
void icade_config_init(gameSystem& game);
// One frame of it: its input and its drawing. The soft back key returns to the options.
void icade_config_ctrl(gameSystem& game);

}  // namespace cathedrion
