#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the status screen on a formation place.
void menu_stat_init(gameSystem& game, int selectIdx);
// One frame of it, its drawing, and its answer to the back key.
void menu_stat_ctrl(gameSystem& game);
void menu_stat_draw(gameSystem& game);
void menu_stat_ret(gameSystem& game);
// Loads the portrait and the details of the member in a place.
void menu_chr_data_reset(gameSystem& game, int cidx);
// Starts renaming a character.
void name_chg_init(gameSystem& game, int chr);

}  // namespace cathedrion
