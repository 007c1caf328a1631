#pragma once

namespace cathedrion {

struct gameSystem;

// Values of `worp_flg`.
namespace warp_origin {
constexpr int kScript = 1;
constexpr int kMapFile = 8;  // the player arrives beside its target area
}  // namespace warp_origin

// For an area that holds a character's box at (x, y): the trigger, or for a person the area. Else
// -1.
int worp_hit_chk(gameSystem& game, int num, int x, int y, int mode);

// 1 when a point is near the corner of an area.
int worp_hani_chk(gameSystem& game, int x, int y, int i);

// Loads the trigger from the area hit last.
void worp_hit_para_set(gameSystem& game);

// The walking player's test, which also loads the trigger unless `mode` is search_mode::kArrival.
int gctrl_worp_hit_chk(gameSystem& game, int num, int x, int y, int mode);

// 1 when a character's centre is well inside an area.
int worp_area_in_chk(gameSystem& game, int num, int i);

// The last area that its box at (x, y) overlaps, or -1.
int gctrl_worp_idx_search(gameSystem& game, int num, int x, int y);

// 0 when an area that must be entered on purpose stops its step, else -1.
int gctrl_ex_worp_hit_chk(gameSystem& game, int num, int x, int y);

// The last area that holds the middle of a cell at (x, y), or -1.
int map_worp_chk(gameSystem& game, int x, int y);

// Hides the character that triggers warps.
void worp_chr_clr(gameSystem& game);

}  // namespace cathedrion
