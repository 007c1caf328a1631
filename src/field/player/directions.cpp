/*
 * Converts between direction keys, letters, points and facings, and splits speeds along the axes.
 * The functions are small and mostly stateless; key_vect_get alone reads the game's state. Screen
 * directions hold throughout: x grows to the right and y grows downwards.
 */
#include "field/player/directions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "field/characters/facing.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// A diagonal gets three quarters of the speed on both axes, in whole numbers: a speed of 5 gives
// 15 / 4 = 3.
int SpeedPart(int muki, int sign, int spd) {
  return sign * (facing::IsDiagonal(muki) ? spd * 3 / 4 : spd);
}

// Relies on the eight facings being consecutive from kRight to kDownRight. A vector of zero or
// with a part beyond 1 matches none.
int FacingOfVector(Pos2Int way) {
  for (int muki = facing::kRight; muki <= facing::kDownRight; ++muki) {
    if (facing::Vector(muki) == way) return muki;
  }
  return facing::kNone;
}

Pos2Int VectorOfLetter(int letter) {
  return {(letter == 'R') - (letter == 'L'), (letter == 'D') - (letter == 'U')};
}

}  // namespace

// Left wins over right and up over down when opposite keys are held together.
int key_vect_get(gameSystem& game, int64_t key) {
  auto& app = game.gameLibWork;
  const Pos2Int way{key & _KEY_DIR_LEFT    ? -1
                    : key & _KEY_DIR_RIGHT ? 1
                                           : 0,
                    key & _KEY_DIR_UP     ? -1
                    : key & _KEY_DIR_DOWN ? 1
                                          : 0};
  return key & DEF_KEY_MOVE ? FacingOfVector(way) : app.jidou_muki;
}

int move_muki_get(int srcX, int srcY, int dstX, int dstY) {
  return pos_vec_get(srcX, srcY, dstX, dstY, dstX < srcX ? facing::kLeft : facing::kRight);
}

int pos_vec_get(int x1, int y1, int x2, int y2, int dir2) {
  const int across = std::abs(x2 - x1), down = std::abs(y2 - y1);
  if (across == down) return dir2;
  if (down > across) return y2 > y1 ? facing::kDown : facing::kUp;
  return x2 < x1 ? facing::kLeft : facing::kRight;
}

// L and U add up to a diagonal; L and R cancel out, and R and R give (2, 0), so both pairs fall
// back to the first letter.
int GetMukiChar2Vec(int cod1, int cod2) {
  const int first = FacingOfVector(VectorOfLetter(cod1));
  const int both = FacingOfVector(VectorOfLetter(cod1) + VectorOfLetter(cod2));
  return facing::IsDiagonal(both) ? both : first;
}

int muki_spd_x_get(int muki, int spd) { return SpeedPart(muki, facing::Vector(muki).x, spd); }

int muki_spd_y_get(int muki, int spd) { return SpeedPart(muki, facing::Vector(muki).y, spd); }

int muki_pos_get(int cod, int pos, int muki, int size) {
  const bool axis = cod == 0 || cod == 1;
  return facing::IsDiagonal(muki) || !axis ? pos : muki_pos_get2(cod, pos, muki, size);
}

int muki_pos_get2(int cod, int pos, int muki, int size) {
  return pos + size * (cod == 0 ? facing::Vector(muki).x : facing::Vector(muki).y);
}

int sub_dis_get2(int a, int y1, int b, int y2) { return std::abs(a - b) + std::abs(y2 - y1); }

// Needs a speed that isn't negative: with 4, a distance of 10 becomes 4 and -10 becomes -4.
int ply_mov_add_get(int pos, int spd) { return std::max(std::min(pos, spd), -spd); }

}  // namespace cathedrion
