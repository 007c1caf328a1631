#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// What a blocked step may do instead.
namespace slip {
constexpr int kNone = 0;
constexpr int kAside = 1;  // to `nuru_xw` and `nuru_yw`
constexpr int kIntoPerson = 2;
}  // namespace slip

// Looks for a way round the corner that blocks the player.
int chr_nuru_move_chk(gameSystem& game, int num, int vec, int speed);

// Tests the first of the places that it tries: its walk code when free, else kStopBit.
int TestOneSlideOn(gameSystem& game, int num, Pos2Int from, int vec);

}  // namespace cathedrion
