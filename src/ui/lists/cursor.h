#pragma once

#include <array>
#include <span>
#include <string_view>

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// Which keys move the shared selection (`selVec`).
namespace selection {
inline constexpr int kVertical = 0;
inline constexpr int kHorizontal = 1;
inline constexpr int kGrid = 2;
inline constexpr int kBothAxes = 3;
}  // namespace selection

// How the cursor of a paged list wraps (`item_csr_mode`).
namespace csr_wrap {
inline constexpr int kReadingOrder = 0;  // scrolls; past either end it goes to the other end
inline constexpr int kKeepColumn = 1;    // scrolls; keeps its column and its row when wrapping
inline constexpr int kPages = 2;         // turns pages sideways; stops at the top and the bottom
inline constexpr int kPagesLooping = 3;  // turns pages sideways; loops within the page
}  // namespace csr_wrap

// Both fade counters start at this to open a sub-menu, and at its negative to close it.
inline constexpr int kSubmenuFadeFrames = 8;

// Sets the shared selection up as a list of `max` entries with the cursor on `sel`.
void sel_ctrl_init(gameSystem& game, int vec, int sel, int max);
// The same with `x_len` columns.
void sel_ctrl_sub_init(gameSystem& game, int vec, int sel, int max, int x_len, int loop_mode);
// One frame of the shared selection; answers the cursor.
int sel_ctrl(gameSystem& game);

// The cursor of a grid after this frame's direction key. Plays no sound.
int GetCursorMove(gameSystem& game, int pos, int X_MAX, int Y_MAX, int length);
// The same for the direction keys in `keys`, for a grid that steps once for each press.
int GridCursorMove(int64_t keys, int pos, int X_MAX, int Y_MAX, int length);
// The same for a vertical list whose heading rows are skipped.
int GetCursorMove(gameSystem& game, const ListData& listData, int pos, int length);
// The offset, 0 to `max`, that makes cursors and arrows bob.
float BezieCursorMoveGet(gameSystem& game, int max);

// One frame of a sub-menu's fade; answers whether it runs. `endFlag` marks the end of a closing.
bool menu_fade_update(gameSystem& game, bool& endFlag);
// How far a fading sub-menu is from its place, and the opacity of its background in percent.
int get_fade_ofsY(gameSystem& game, int& menuBackAlpha);
int get_fade_ofsY(gameSystem& game);

// Moves `csr`, {cursor, first entry shown}, among `max` entries in `retu` columns.
void item_csr_move_sub(gameSystem& game, std::array<int, 2>& csr, int dsp_max, int max, int retu,
                       bool seFlg);
// Moves the shared item list's cursor, scrolling by rows.
void item_csr_ctrl(gameSystem& game, int dsp_max, int max, int retu, bool seFlg);
// Moves the shared item list's cursor, turning pages.
void item_csr_ctrl2(gameSystem& game, int dsp_max, int max, int retu);
// Moves the given cursor, and starts a slide when it leaves the page.
void item_csr_ctrl3(gameSystem& game, int dsp_max, int max, int retu, int& csr_idx, int& csr_start);
// Moves the option list's cursor.
void opt_csr_ctrl(gameSystem& game, int dsp_max, int max);

// Starts a slide to page `jump_idx`.
void menu_flick_set(gameSystem& game, int jump_idx, int idx_start, int disp_max, bool loop);
// Whether a page arrow was tapped.
bool OnPageLeft(gameSystem& game);
bool OnPageRight(gameSystem& game);
// The x of page `i` during a slide; page 0 is the current one.
int GetScrollPos(gameSystem& game, int i, int x, int width);
// Whether a page is sliding.
bool IsScroll(gameSystem& game);

// One frame of the menu whose four rows have keys of their own; answers the chosen row or -1.
int menu_proc(gameSystem& game, std::span<const std::u16string_view> tbl, int dsp_max, int max,
              int x, int y, int sizex, int sizey, int bcol, int scol, int ncol, int height,
              bool flg);

}  // namespace cathedrion
