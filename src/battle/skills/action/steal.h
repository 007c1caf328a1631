#pragma once

namespace cathedrion {

struct gameSystem;

// Steals from a battler by the rules of the card in use, with a chance in percent.
void BtlSkillStealSet(gameSystem& game, int battler, int mode, int chance);

// Notes that the current attempt has taken its item, which needs no message.
void BtlStealItemSet(gameSystem& game);

// The effect with which an item of a grade drops.
int BtlDropItemEffectNoGet(int item, int grade);

}  // namespace cathedrion
