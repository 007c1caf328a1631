#pragma once

#include <cstdint>

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// What `drag_ctrl` reports. A flick adds its length class, 0 to 3, to its direction.
namespace gesture {
inline constexpr int kNone = 0;
inline constexpr int kDragging = 1;
inline constexpr int kFlickRight = 2;
inline constexpr int kFlickUp = 6;
inline constexpr int kFlickLeft = 10;
inline constexpr int kFlickDown = 14;
inline constexpr int kTap = 18;  // also a drag that left its move area
inline constexpr int kKeyHeld = 19;
inline constexpr int kLengthClasses = 4;

// Whether `result` is a flick in `direction`, of any length.
constexpr bool IsFlick(int result, int direction) {
  return result >= direction && result < direction + kLengthClasses;
}
}  // namespace gesture

// The direction in which a drum rolls.
namespace drum {
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;
}  // namespace drum

// What a drag slot reports in one frame.
struct DragReport {
  int result = gesture::kNone;
  Pos2Int movement;       // since the touch, once it is a drag
  Pos2Int place{-1, -1};  // of the finger within the start area
  int key_area = -1;      // the area that was tapped
};

// Registers drag slot `drag_id` for this frame: where a drag may start, where it may go on, and a
// grid of areas that can be tapped.
void drag_area_set_sub(gameSystem& game, int drag_id, int x, int y, int wh, int ht, int x2, int y2,
                       int wh2, int ht2, int key_area_ofx, int key_area_ofy, int key_area_max,
                       int key_area_xlen, int key_area_width, int key_area_height,
                       int key_area_addx, int key_area_addy);
// The same for a drag that must stay where it may start.
void drag_area_set(gameSystem& game, int drag_id, int x, int y, int wh, int ht, int key_area_ofx,
                   int key_area_ofy, int key_area_max, int key_area_xlen, int key_area_width,
                   int key_area_height, int key_area_addx, int key_area_addy);
// The same with no areas to tap.
void drag_area_set(gameSystem& game, int drag_id, int x, int y, int wh, int ht);
// Registers slot 0 over the whole screen.
void flick_draw(gameSystem& game);

// Follows the finger on a slot. A touch becomes a drag after `dist` pixels, and a drag shorter than
// `flick_time` frames is a flick.
DragReport TrackDrag(gameSystem& game, int drag_id, bool flick_on, int flick_time, int dist);
// The same, answering the `gesture::` and handing out the rest of the report piece by piece.
int drag_ctrl(gameSystem& game, int drag_id, int& move_add_pos_x, int& move_add_pos_y,
              int& key_on_area, int& move_ofs_x, int& move_ofs_y, bool flick_on, int flick_time,
              int dist);
// Makes the slot deaf for `wait` frames.
void drag_ctrl_wait_set(gameSystem& game, int drag_id, int wait);
// Restarts a running gesture from the finger's position plus (`ofx`, `ofy`).
void drag_ctrl_start_pos_set(gameSystem& game, int drag_id, int ofx, int ofy);
// The page direction of a flick on slot 0: -1, 1, or 0 for none.
int get_flick_dir(gameSystem& game);

// Keeps taps in the rectangle from making the player walk.
void setTapMoveCancelArea(gameSystem& game, int id, int x, int y, int w, int h);

// Starts sliding the shared item list by one page.
void flick_start(gameSystem& game, int flick_dir, int DISP_MAX, int page_x = 0, int page_y = 0);
// One frame of the slide of pages `size` wide; by default as wide as the layout's list.
void flick_update(gameSystem& game, int size);
void flick_update(gameSystem& game);
// Takes the page that was slid to.
void flick_end(gameSystem& game, int LIST_ROW);

// Detects a flick out of the rectangle `st_`: 0 right, 1 up, 2 left, 3 down, else -1.
int flick_chk(gameSystem& game, int key_idx, int x, int y, int wh, int ht, int st_x, int st_y,
              int st_wh, int st_ht);

// Sets up a drum: `list_all_num` cells in `retu` columns, `dsp_max` rows of them shown from `idx`.
void drag_button_init(gameSystem& game, int drag_id, int mode, int width, int height,
                      int list_all_num, int dsp_max, int retu, int idx);
// One frame of a drum; answers the picked cell or -1.
int dram_button_ctrl(gameSystem& game, int drag_id, int& list_start, int& list_idx, bool flick_on,
                     int64_t key);
// Moves `x` or `y` by the drum's offset and gives its first cell; answers 1 while it moves.
int dram_button_draw_ctrl(gameSystem& game, int drag_id, int& x, int& y, int& list_start);
// Sets the first cell of a drum that stands still.
void drag_button_idx_chk(gameSystem& game, int drag_id, int list_start);

}  // namespace cathedrion
