#pragma once

namespace cathedrion {

struct gameSystem;

// What a talk check looks for.
namespace talk_mode {
constexpr int kContact = 0;       // cell objects
constexpr int kAhead = 1;         // any character, a frame's walk ahead
constexpr int kHere = 2;          // any character
constexpr int kCells = 3;         // cells, noting where
constexpr int kBlocking = 99;     // cells, measured from the place given
constexpr int kBoarding = 0x300;  // cell objects and vehicles, but no warps
}  // namespace talk_mode

// The character or walk code that `num` meets at a place, or -1.
int talk_chk_sub(gameSystem& game, int num, int x, int y, int vec, int mode, int not_chk, int dist);

// The character in the player's cell at (x, y), or in the next, by a search_mode; or -1.
int talk_chk(gameSystem& game, int x, int y, int muki, int mode);

// The facing in which `chr_id` looks at `ply_id`; -1 when it does not turn.
int talk_dir_chk(gameSystem& game, int chr_id, int ply_id);

// The character that `num` touches at (x, y), or -1.
int chr_touch_chk(gameSystem& game, int num, int x, int y);

// 1 when two characters are the two states of one switch.
int swt_on_off_chr_chk(gameSystem& game, int talk_id, int bk_talk_id);

// Starts a floor switch's event when it is pressed or let go.
void switch_on_chr_chk(gameSystem& game, int num);

// One frame of a box that blinks and vanishes.
void tbox_tmp_think(gameSystem& game, int num);

}  // namespace cathedrion
