#pragma once

namespace cathedrion {

struct gameSystem;

// The one of four facings that leads from a point to another.
int move_muki_get(int srcX, int srcY, int dstX, int dstY);

}  // namespace cathedrion
