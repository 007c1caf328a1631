#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// These change a card's cost, not below 0, or its power, within four digits. A relic doubles
// `change`, in the hand only `by_card`; `fixed_change` is added as it is.
void BtlTefudaCardCostChange(gameSystem& game, int slot, int change, int fixed_change,
                             bool by_card);
void BtlBochiCardCostChange(gameSystem& game, int position, int change, int fixed_change);
void BtlTefudaCardPowerChange(gameSystem& game, int slot, int change, int fixed_change);
void BtlBochiCardPowerChange(gameSystem& game, int position, int change, int fixed_change,
                             int level);
void BtlJyogaiCardPowerChange(gameSystem& game, int position, int change, int fixed_change);
void BtlDeckCardPowerChange(gameSystem& game, int position, int change, int fixed_change);

// Set and clear `card_flg` bits of a hand card.
void BtlTefudaCardFlgSet(gameSystem& game, int slot, int32_t flags);
void BtlTefudaCardFlgOff(gameSystem& game, int slot, int32_t flags);

// Lowers the cost of the hand cards that profit when cards are added.
void BtlAddCardKoukaCostDown(gameSystem& game, int added);
// If a hand card has become free, gives a battler its reflection and restores its cost.
void BtlForwardAddReflect(gameSystem& game, int battler, int card, int level, int slot);
// Ends, in every pile, what was free for this turn.
void BtlTurnEndCardFlgFlg(gameSystem& game);
// Writes the power that the growing cards have gained into the run deck.
void BtlEndPowerKeizokuCardSet(gameSystem& game);

}  // namespace cathedrion
