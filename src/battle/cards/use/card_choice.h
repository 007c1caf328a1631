#pragma once

namespace cathedrion {

struct gameSystem;

// Before a card is used: opens its pick from the deck or the graveyard, or mills for it. With
// `check_use` it first sends the queue back if the card cannot be used any more.
void BtlSelectSkillPhaChk(gameSystem& game, int card, bool check_use);
// As a card is used: opens its pick from the hand, and does what it does to the whole hand.
void BtlUseCardSelectKouka(gameSystem& game, int card);
// One frame of the step in which the player picks hand cards for an effect.
void BtlCardSelectCtrl(gameSystem& game);
// Forgets the cards picked.
void CardSelectTblReset(gameSystem& game);
// Applies what a hand card does when an effect exiles it.
void JyogaiCardkoukaChk(gameSystem& game, int card);
// Exiles every card that is no attack from the graveyard, the deck and the hand.
void BtlNotAtkCardJyogai(gameSystem& game);

}  // namespace cathedrion
