#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the pad-position screen's input.
void menu_setting_ctrl(gameSystem& game);

// Draws the pad-position screen.
void menu_setting_draw(gameSystem& game);

}  // namespace cathedrion
