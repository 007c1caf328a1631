#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Deals a card's damage to its own holder, or to whoever has a contract with it. `from_use` says
// that it comes from playing the card.
void BtlCardSelfDamage(gameSystem& game, int battler, int damage, int wait, int kind, int card,
                       bool from_use);

// Says who took the damage that a card deals to its user.
void ShowRecoilMessage(gameSystem& game, bool passed_to_enemy);

// Lets the armed bomb in the hand go off on the party.
void BtlBombDamage(gameSystem& game);

// Deals a relic's damage to every enemy for each card that effects have added to the deck.
void BtlDeckAddDamage(gameSystem& game);

// Lends the actor a relic's strength for a card that an effect has put into the hand.
void BtlAddTefudaStatUp(gameSystem& game);

}  // namespace cathedrion
