#pragma once

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The deck that the party carries through a run, from which each battle's draw pile is built.

// A card may be removed by choice only from a deck that is larger than this.
constexpr int kSmallestDeck = 5;

// The number of its cards.
int RunDeckSize(const gameSystem& game);

// Whether it has no room for another.
bool IsRunDeckFull(const gameSystem& game);

// Adds a card to it, or a sheep card to its slots, if there is room.
void CardDeckAdd(gameSystem& game, int cardID);

// Removes the card at a position.
void CardDeckDelete(gameSystem& game, int position);

// Builds the starting deck of a theme, mixed with a second unless that is -1, and empties the
// piles.
void DefaultDeckSet(gameSystem& game, int deckType, int deckType2);

// Builds a run's first draw pile, which the beginner's cave leaves in the order of the deck.
void BtlDrawCardInit(gameSystem& game);

// Builds and shuffles the draw pile anew, and empties the hand and the graveyard.
void BtlEndDeckReset(gameSystem& game);

// The deck by card id. Each row has its position + 1.
ListData CreateDeckCardList(gameSystem& game);

// Makes that the open list.
void DungeonDeckListSet(gameSystem& game);

// The position in the deck of a row of the open list.
int DeckPositionOfRow(const gameSystem& game, int row);

}  // namespace cathedrion
