#pragma once

#include "battle/cards/card_data.h"
#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// Closes the gaps in the hand; locked slots stay where they are.
void BtlTefudaMoveOver(gameSystem& game);
// Selects a card that is not queued, as near to the selected slot as it can.
void BtlTefudaIdxReset(gameSystem& game);
// Tells the queued use of a hand slot that its card has moved to another.
void BtlKeepUseCardTIdxChg(gameSystem& game, int slot, int new_slot);
// Whether a hand slot's card is queued.
bool IsBtlRequestedIndex(gameSystem& game, int slot);
// Drops the first queued use.
void BtlKeepUseCardTblMoveOver(gameSystem& game);

// A hand card as its face shows it now.
CardData GetTefudaCardData(gameSystem& game, int slot);
// Show a hand card flying off the screen, flying to the graveyard, and being exiled.
void TefudaCardMoveTefuda(gameSystem& game, int slot);
void TefudaCardMoveBochi(gameSystem& game, int slot);
void TefudaCardDelete(gameSystem& game, int slot);
// Shows a deck card in the middle of the screen, from where it flies to the graveyard.
void DeckCardMoveBochi(gameSystem& game, int card, int level, int power, int cost, int hits,
                       int wait);
// Where a card that comes from a pile is shown.
Pos2Int ShownCardPosition();
// Queues the effect of a card that vanishes at a point, in the form whose end lowers the first
// counter when `awaited`; true when it was queued, for the caller to count it.
bool ShowCardVanishing(gameSystem& game, Pos2Int corner, bool awaited);
// Lets a card fly to the deck icon, or else to that of the graveyard.
void FlyToPile(gameSystem& game, const CardData& card, Pos2Int from, int wait, bool to_deck);
// Lets a card that has been put into a slot slide in, with its sound.
void ShowHandEntry(gameSystem& game, int slot, int wait);

// Remembers the deck and the opening hand.
void KeepBtlStartDeckTefudaCard(gameSystem& game);
// Brings them back, and empties the graveyard and the exile pile.
void BtlCardReset(gameSystem& game);

}  // namespace cathedrion
