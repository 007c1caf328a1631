#pragma once

#include "data/card_tables.h"

namespace cathedrion {

struct gameSystem;

// Queues a heal with its effect, for a battler that is shown alive.
void BtlSkillHealSet(gameSystem& game, int battler, int amount, int wait);

// Plays the healing effect on a battler, if effects are shown.
void HealEfeReq(gameSystem& game, int battler, int wait);

// Deals what was healed to a random enemy.
void BtlPlayerHealRanEmyDamage(gameSystem& game, int damage, int wait);

// The percent by which a battler's heals are stronger.
int BtlHealPowUpValue(gameSystem& game, int battler, int card = kNoCard);

// What a card would heal by its user's mind.
int heal_hp_damage_get(int mind, int card);

// Changes the mana of a battler of the party's side, within 0 to 99, and shows that.
void BtlManaAdd(gameSystem& game, int battler, int add, bool is_payment);

// Gives a relic's mana, once in a turn, when effects have discarded two cards of one name.
void BtlKoukaBochiMana(gameSystem& game);

// Counts the last gamble for the relic that rewards a streak.
void SkillTobakuHitCountSet(gameSystem& game);

// Counts a hit for the combo.
void BtlComboNumAdd(gameSystem& game, int target = 0);

// Counts hits for the combo as shown, which a relic pays for; with `also_real` for the combo itself
// too.
void BtlComboNumForDrawCtrlAdd(gameSystem& game, int hits, bool also_real);

// How often a battler has used a skill, which is not counted.
int SkillUseCountGet(int battler, int card);

}  // namespace cathedrion
