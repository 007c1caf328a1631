#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// In the result of a step: a character or a warp area is in the way.
constexpr int kStopBit = 0x2000;

// Whether the result of `mov_hit_chk` lets the step be taken.
bool IsStepFree(gameSystem& game, int result);

// The walk code that a step to (x, y) meets. With `mod` 0, a free step changes the corners' levels.
int mov_hit_chk(gameSystem& game, int num, int x, int y, int vec, int mod);

// Whether a character's box fits at (x, y): 0 no, 1 yes, 2 yes and it touches a cell that is level
// with everything.
int land_hit_chk(gameSystem& game, int num, int x, int y);

// -1 when a code blocks only part of its cell and a corner of a moving box misses that; else the
// code.
int ShapeContact(gameSystem& game, int code, int corner, Pos2Int source, Pos2Int destination,
                 Pos2Int box, Pos2Int size);

// The highest walkable code.
int move_ok_hit_get(gameSystem& game);

// Whether a code, or the base layer read with it, is stairs.
bool toti_kaidan_chk(gameSystem& game, int hit);

// The code of a cell's extra layers, or -1.
int getMapExDataHit(gameSystem& game, int mx, int my);

// Whether a code blocks only part of its cell.
bool isMapAtrHalf(gameSystem& game, int hit);

// Whether a code leaves the layer below in force.
bool isMapAtrIgnore(gameSystem& game, int hit);

// 1 when a fixed floor covers a cell.
int kotei_flo_chk(gameSystem& game, int mx, int my);

// 1 on the entrance of an enclosure, 0 elsewhere in one, else -1.
int kakoi_wlk_chk(gameSystem& game, int mx, int my);

// Makes a character an enclosure, if there is room.
void kakoi_req(gameSystem& game, int num);

// A shore's code as a ship sees it.
int map_toti_hanten(gameSystem& game, int hit);

// Whether a cell is outside the area that a character may use.
bool map_over_chk(gameSystem& game, int num, int x, int y);

// 1 when a tapped route steers a character's step.
int touch_mov_cel_chk(gameSystem& game, int num, int movflg);

// Whether a block may be pushed to a place.
constexpr int psh_chk(int /*num*/, int /*x*/, int /*y*/) { return 1; }

// Whether a character may cast a shadow.
constexpr int gchr_shadow_disp(int /*num*/) { return 1; }

}  // namespace cathedrion
