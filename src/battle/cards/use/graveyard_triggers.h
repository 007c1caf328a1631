#pragma once

namespace cathedrion {

struct gameSystem;

// Starts the extra action with the card in hand slot `doubleMagicTefudaIdx`.
void BtlDoubleMagicCardRequest(gameSystem& game);
// Lets a card that reached the graveyard wait for its action, unless too many wait already.
void AddGraveyardTrigger(gameSystem& game, int card, int level, int power);
// Prepares the action of the first of them.
void BtlBochiHatudouCardRequest(gameSystem& game);
// Starts the extra action with the card at graveyard position `doubleMagicBochiIdx`.
void BtlBochiRandomCardRequest(gameSystem& game);
// Shows a graveyard card being cast.
void BochiCardHatudou(gameSystem& game, int card, int level, int power, int cost, int hits,
                      int wait);
// Exiles a graveyard card.
void BtlBochiCardJyogai(gameSystem& game, int position);

}  // namespace cathedrion
