#pragma once

namespace cathedrion {

struct gameSystem;

// Notes what a card does on being sent to the graveyard by an effect.
void SendBochiCardKoukaChk(gameSystem& game, int card, int level, int power, bool from_deck);

// Gives the actor the mana that moved cards have earned, if any.
void GivePendingMana(gameSystem& game);

// Arms a relic's damage for an exiled card.
void BtlJyogaiRanEmyDamageSet(gameSystem& game);

// Counts an exiled card for the relic that pays mana for them.
void BtlTurnJyogaiManaAdd(gameSystem& game);

// Applies what a card does on coming back from the graveyard.
void ReturnCardKoukaChk(gameSystem& game, int card);

}  // namespace cathedrion
