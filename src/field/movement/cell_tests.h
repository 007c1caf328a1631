#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// From `hit_chk`.
constexpr int kFarOutside = 256;

// Notes the cell `chrDis` pixels ahead in `hitX` and `hitY`; kFarOutside beyond twice the map's
// size, else 0.
int hit_chk(gameSystem& game, int x, int y, int muki, int chrDis);

// The same, answering with the low byte of its code; 255 outside the map.
int hit_chk2(gameSystem& game, int x, int y, int muki, int chrDis);

// The four side bits of an attribute that concern a direction.
int get_muki_atr(int hit, int muki);

// The side bits of a cell.
constexpr int get_atr_data(int /*x*/, int /*y*/) { return 0; }

// 1 when a code is in every second column, and unless `mode` is 0 row, of a block.
int map_ptn_chk(gameSystem& game, int x, int y, int size_x, int size_y, int ptn, int mode);

// For a cell: 2 when it is level with everything, 1 when it blocks, else 0.
int spc_land_hit_chk(gameSystem& game, int x, int y);

// Whether there is no hole at a map pixel.
bool nul_floor_chk(gameSystem& game, int x, int y);

// 1 when a character stands over a hole.
int map_fal_chk(gameSystem& game, int num);

// 1 when its box at (x, y) lies wholly on slide cells (`flg` 1) or touches a talk cell (2).
int map_floor_chk(gameSystem& game, int num, int x, int y, int vec, int flg);

// The length of a gliding step.
int mov_srp_chk(gameSystem& game, int num, int spd, int mod);

// The walk code of the base layer at a map pixel; blocked outside the map.
int BaseCodeAt(gameSystem& game, Pos2Int pixel);

// Whether a walk code is that of a hole or the sea.
bool IsHoleCode(gameSystem& game, int code);

// Whether it is that of a cell that is slid along and talked across.
bool IsSlideCode(gameSystem& game, int code);

}  // namespace cathedrion
