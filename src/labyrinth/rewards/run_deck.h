#pragma once

namespace cathedrion {

struct gameSystem;

// Rebuilds the battle deck from the run deck, and empties the hand and the graveyard.
void BtlEndDeckReset(gameSystem& game);

}  // namespace cathedrion
