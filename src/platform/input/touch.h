#pragma once

#include "platform/input/input_state.h"

namespace cathedrion {

struct gameSystem;

// Reads the device's touches into the pointer slots and the event queue, and polls its keys.
void onTouchEvent(gameSystem& game);
// Moves slot `idx` to a point of the view, and queues the event.
void onTouchEventSub(gameSystem& game, int idx, int x, int y, TouchAction ev);
// The slot for a touch at a point: one within `ofs` + `ofs_add`, else a free one (not if `ofs` is
// 0), else the nearest, else -1.
int getPointerId(gameSystem& game, int x, int y, int ofs, int ofs_add);
// Replays the queued events on the soft keys.
void sys_touch_ctrl(gameSystem& game);
// Detects double taps while `double_touch_chk_flg` is set.
void double_touch_ctrl(gameSystem& game);

// Store where the finger of slot `idx` is, came down or was lifted, within the display.
void set_touch_pos(gameSystem& game, int idx, int x, int y);
void set_first_touch_pos(gameSystem& game, int idx, int x, int y);
void set_last_touch_pos(gameSystem& game, int idx, int x, int y);
// Clears those positions for every slot.
void touch_pos_clr(gameSystem& game);
// Whether a finger is on the canvas from (`sx`, `sy`) up to, but not on, (`ex`, `ey`).
bool last_move_chk(gameSystem& game, int sx, int sy, int ex, int ey);

// Resets the flicks and the double taps.
void touch_ctrl_init(gameSystem& game);
// Frees the pointer slots at start-up.
void key_old_posi_work_init(gameSystem& game);
// Drops every held soft key once no finger has been down for two frames.
void touch_posi_ctrl(gameSystem& game);
// The lowest soft key that holds a point of the canvas, borders included, or -1.
int touch_posi_key_chk(gameSystem& game, int x, int y);
// The pointer group of such a point: 0 on the analog pad, 1 anywhere else.
int touch_posi_idx_chk(gameSystem& game, int x, int y);
// Clears a row of `touch_posi_work`.
void touch_posi_idx_free(gameSystem& game, int row);

// Whether the mouse wheel turned in this frame.
bool IsMouthWheelUp();
bool IsMouthWheelDown();

// Restart `timeAmplitude`, and advance it by a frame.
void initAmplitude(gameSystem& game);
void resetAmplitude(gameSystem& game);
void deltaAmplitude(gameSystem& game);
// Counts down the frames without touch sparkles.
void star_efe_destroy_clr(gameSystem& game);

}  // namespace cathedrion
