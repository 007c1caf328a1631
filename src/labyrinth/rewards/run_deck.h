#pragma once

namespace cathedrion {

struct gameSystem;

// Rebuilds the battle deck from the run deck, and empties the hand and the graveyard.
void BtlEndDeckReset(gameSystem& game);

// Removes a card from the run deck.
void CardDeckDelete(gameSystem& game, int position);

// Makes the run deck the open list.
void DungeonDeckListSet(gameSystem& game);

// Draws the deck's list over the screen.
void DungeonDeckDraw(gameSystem& game, bool isBackDouble);

// Builds the starting deck of one or two themes.
void DefaultDeckSet(gameSystem& game, int deckType, int deckType2);

// Copies the run deck into the battle deck.
void BtlDrawCardInit(gameSystem& game);

}  // namespace cathedrion
