#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Empties the message history.
void msg_rireki_init(gameSystem& game);

// Takes the page in `save_now_scr_msg` into it.
void msg_rireki_set(gameSystem& game);

// Adds a text. Without `isKaigyou` the next one continues its entry.
void msg_rireki_set(gameSystem& game, std::u16string_view msg, bool isKaigyou);

// The same; with `isName` it is the name of speaker `nameID`, unless they were named last.
void msg_rireki_set(gameSystem& game, std::u16string_view msg, int nameID, bool isName,
                    bool isKaigyou);

// Drops the oldest entry of a full history.
void msg_rireki_move_over(gameSystem& game);

// Prepares the view at the newest lines.
void rireki_init(gameSystem& game);

// Scrolls and closes the view.
void rireki_ctrl(gameSystem& game);

// Draws the view, and runs it while `rireki_disp_flg` is set.
void rireki_draw(gameSystem& game);

// Closes it.
void rireki_ret(gameSystem& game);

// The first row of a list after this frame's keys; left and right move by `skip`.
int GetScrollListKeyMove(gameSystem& game, int idx, int min, int max, int skip);

// Whether the right bumper (`mode` 0), the left one (1) or B (2) has just been pressed.
bool hp_history_btn_chk(gameSystem& game, int mode);

}  // namespace cathedrion
