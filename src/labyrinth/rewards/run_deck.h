#pragma once

namespace cathedrion {

struct gameSystem;

// Rebuilds the battle deck from the run deck, and empties the hand and the graveyard.
void BtlEndDeckReset(gameSystem& game);

// Removes a card from the run deck.
void CardDeckDelete(gameSystem& game, int position);

// Makes the run deck the open list.
void DungeonDeckListSet(gameSystem& game);

}  // namespace cathedrion
