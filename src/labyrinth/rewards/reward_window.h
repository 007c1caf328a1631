#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the offers of the open chest.
void BtlPhaHousyuuDraw(gameSystem& game);

}  // namespace cathedrion
