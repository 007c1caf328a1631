#pragma once

namespace cathedrion {

struct gameSystem;

// Resets the portrait record of a position.
void DEventBupDataClear(gameSystem& game, int bupPos);

// Lights the portrait at `pos` and dims the others.
void DungeonEventBupRgbSet(gameSystem& game, int pos);

}  // namespace cathedrion
