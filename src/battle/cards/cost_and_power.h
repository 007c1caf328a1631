#pragma once

namespace cathedrion {

struct gameSystem;

// In place of a character: nobody's statuses or relics count.
constexpr int kNoCharacter = -1;

// What a card costs a battler now. `level` counts only without a hand slot. For kNoBattler it is
// the base cost plus the slot's delta, which may be negative.
int GetBtlCardCost(gameSystem& game, int battler, int card, int slot, int level);
// What the card in a hand slot costs the acting battler.
int HandCardCost(gameSystem& game, int slot);
// A card's power for a character against a battler. Without a slot it is the card in use.
int GetBtlCardPower(gameSystem& game, int character, int card, int level, int slot, int target);
// The power of the card in a hand slot for the acting battler against the chosen enemy.
int HandCardPower(gameSystem& game, int slot);
// The hits that a card's description states.
int GetBtlCardDamCount(int card, int level);
// The enemy that the player has chosen, or kNoBattler.
int GetCardTargetIdx(gameSystem& game);
// What effects and relics add to the power of a row of the open deck list.
int GetDeckCardPowerChangeKouka(gameSystem& game, int row, int card, int cost, int level);
// The same for a graveyard position, or with `is_list_row` for a row of the open graveyard list.
int GetBochiCardPowerChangeKouka(gameSystem& game, int index, int card, int cost, int level,
                                 bool is_list_row);
// What relics add to the power of a card outside the hand.
int RelicPowerBonus(gameSystem& game, int card, int cost);
// Whether no effect can change a card's cost.
bool IsNotCostChangeCard(int card);

}  // namespace cathedrion
