#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// The facing of direction keys; without any, the one that the player walks in by itself.
int key_vect_get(gameSystem& game, int64_t key);

// The one of four facings that leads from a point to another; ties are horizontal.
int move_muki_get(int srcX, int srcY, int dstX, int dstY);

// The same, with `dir2` for ties.
int pos_vec_get(int x1, int y1, int x2, int y2, int dir2);

// The facing of two of the letters L, R, U and D, or -1.
int GetMukiChar2Vec(int cod1, int cod2);

// The parts of a speed along the axes.
int muki_spd_x_get(int muki, int spd);
int muki_spd_y_get(int muki, int spd);

// An x (`cod` 0) or a y (`cod` 1) moved in a straight direction along that axis; left as it is
// for a diagonal or any other `cod`.
int muki_pos_get(int cod, int pos, int muki, int size);

// The same for any direction.
int muki_pos_get2(int cod, int pos, int muki, int size);

// The city-block distance between two points.
int sub_dis_get2(int a, int y1, int b, int y2);

// A distance, limited to a speed either way.
int ply_mov_add_get(int pos, int spd);

}  // namespace cathedrion
