#pragma once

namespace cathedrion {

struct gameSystem;

// `discarded` below means that a card leaves the hand without being played: at the end of the turn
// or through an effect. `used` is true only for the card that has just been played.

// Whether a card that leaves a slot, or kNoSlot, is exiled.
bool ChkUseCardJyogai(gameSystem& game, int battler, int slot, int card, bool discarded, bool used);
// Whether the card in a hand slot would be exiled if the acting battler played it.
bool ExilesWhenPlayed(gameSystem& game, int slot);
// Whether a card's own effects exile it when it is played.
bool ChkSelfJyogaiCard(gameSystem& game, int card);
// Whether a card is spared by the relic that exiles every used card.
bool IsNotUseSendBochiCard(int card);
// Whether a relic sends a discarded card to the bottom of the deck. With `lower_cost` it also
// applies the discount that goes with that.
bool isBtlTurnEndReturnDeckBottom(gameSystem& game, int slot, bool discarded, bool lower_cost);
// Whether an enemy forces the acting member to discard.
bool ChkBtlEmyTefudaDeleteFlg(gameSystem& game);

// Sends a hand card where it belongs. The caller closes the gap.
void BtlDeleteCard(gameSystem& game, int slot, bool discarded, bool used);
// Ends what a card had, or gave, only while it was in the hand.
void BtlDeleteCardFlgCtrl(gameSystem& game, int slot, int card, bool discarded);
// Discards the hand at the end of the turn, but for the cards that stay.
void BtlTrunEndTefudaAllDelete(gameSystem& game);
// The slot of a random hand card, or kNoSlot, with no draw, for an empty hand.
int RandomHandSlot(gameSystem& game);
// Discards a hand card on an enemy's demand, and closes the gap.
void BtlRanDeleteTefuda(gameSystem& game, int slot, bool discarded);
// The enemy skill that discards a random hand card.
void BtlRanDeleteTefudaCard(gameSystem& game);
// Removes the substitute plate that took a hit.
void BtlMigawariPlateDelete(gameSystem& game);

// Sends a deck card to the graveyard or into exile.
void BtlDeleteDeckCard(gameSystem& game, int position);
// Mills cards from the top of the deck, with their flights and triggers.
void BtlDeckCardSendBochi(gameSystem& game, int count);
// Makes a graveyard card the most recent.
void BtlSkillUseBochiAttackCardMoveBottom(gameSystem& game, int position);

}  // namespace cathedrion
