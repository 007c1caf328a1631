#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the load screen.
void menu_load_init(gameSystem& game);

// One frame of the load screen's input.
void menu_load_ctrl(gameSystem& game);

// Draws the load screen.
void menu_load_draw(gameSystem& game);

// Opens the save screen.
void menu_save_init(gameSystem& game);

// One frame of the save screen's input.
void menu_save_ctrl(gameSystem& game);

// Draws the save screen.
void menu_save_draw(gameSystem& game);

// A member's status line.
void ply_stat_one_draw(gameSystem& game, int x, int y, int party_idx, int mode);

}  // namespace cathedrion
