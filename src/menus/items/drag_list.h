#pragma once

namespace cathedrion {

struct gameSystem;

// A list of buttons that is dragged and flicked, glides, and snaps to whole cells.

// One frame of it; answers the cell tapped, counted from the first shown, or -1.
int drag_button_ctrl(gameSystem& game, int drag_id, int& list_start, int& list_idx, bool flick_on,
                     int dist);
// While it moves, answers true and gives the place and the first item to draw it with.
bool drag_button_draw_ctrl(gameSystem& game, int drag_id, int& x, int& y, int& list_start);
// One frame of the shared item list on such a list; answers the row of the cursor.
int item_list_ctrl_sub(gameSystem& game, int now_sel, int sel_sta, int chk_key_str, int chk_key_max,
                       bool sel_mode, int slot);
// The same on drag slot 0.
int item_list_ctrl(gameSystem& game, int now_sel, int sel_sta, int chk_key_str, int chk_key_max,
                   bool sel_mode);

}  // namespace cathedrion
