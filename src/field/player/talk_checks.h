#pragma once

namespace cathedrion {

struct gameSystem;

// The character or attribute that `num` meets at a place, or -1.
int talk_chk_sub(gameSystem& game, int num, int x, int y, int vec, int mode, int not_chk, int dist);

}  // namespace cathedrion
