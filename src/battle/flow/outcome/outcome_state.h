#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

constexpr int kMaxDrops = 42;
constexpr int kMaxLearnedSkills = 60;

// Falling, coming back, changing rows, and what the battle yields.
struct OutcomeState {
  int8_t btl_emy_death_cnt{};    // enemies knocked out
  int16_t counterDeathChrIdx{};  // the battler that fell during its own action
  bool isPlayerDeathFlg{};       // a party member has fallen
  bool isUseDeathSkill{};        // the actor falls by its own card
  bool isDeathChange{};          // the member in front fell, and the rows must rotate
  bool isDeathNextManaPlus{};    // a fall grants 1 mana at the next turn
  int32_t deathDamage{};         // the damage of a death burst
  bool use_skill_kill_flg{};     // the card in use has felled an enemy
  bool emy_kill_heal_flg{};      // and heals the member in front for it

  PerBattler<bool> nonDeathFlg{};              // it has been granted a last action
  PerBattler<int32_t> btl_chr_rerays_value{};  // the percent of its HP with which it comes back
  int32_t keep_raise_hp{};                     // the HP of a revival that names no amount
  bool raise_flg{};                            // that revival also restores mana

  int32_t turn_change_cnt{};        // formation changes in this turn
  int32_t btlChangeHeal{};          // what the next change heals
  bool isBtlChangeUse{};            // the formation has changed in this turn
  bool IsButtonChange{};            // by the player's command
  bool turn_chage_cost_zero_flg{};  // for free
  bool BtlChangeBackDamUpFlg{};     // and left the actor in the back row
  bool isFastChgManaHeal{};         // the player's first change of the battle has been made
  bool isChangeDouble{};            // a relic's second change is due

  bool isBtlEndHeal{};                      // the relic that heals after a win has done so
  bool isBtlEndStatHeal{};                  // and the one that heals by ailments
  PerPartySlot<int16_t> keep_chr_narabi{};  // the party order before the battle
  PerPartySlot<int8_t> keep_chr_tairetu{};  // the formation before the battle
  int32_t btl_shouhi_agp_num{};             // premium currency that is still to be booked

  int32_t btl_get_exp{}, btl_get_exp_bonus{};                  // experience won, and extra on top
  int32_t btl_get_gold{}, btl_get_gold_bonus{};                // gold likewise
  int32_t btl_get_skill_point{}, btl_get_skill_point_bonus{};  // skill points likewise
  int8_t get_exp_late{}, get_exp_late2{};    // their sum less 1 multiplies the experience
  int8_t get_gold_late{}, get_gold_late2{};  // and the gold
  bool btl_exp_up_flg{}, btl_gold_up_flg{}, btl_sp_up_flg{};  // a card adds half as much again
  PerEnemy<int32_t> steal_gold_num{};  // gold that an enemy stole, paid back when it falls
  int32_t housyuuInitWait{};           // frames that the chest has waited for effects

  int32_t get_item_cnt{};       // items dropped
  bool btl_drop_kakutei_flg{};  // an item that raises drops is in effect
  // The drops: item, the level and rarity behind it, who earned it, and its equipment slots.
  std::array<int16_t, kMaxDrops> getItem{}, getItemEmyLv{}, getItemRareLv{}, getItemKillChrIdx{};
  std::array<int16_t, kMaxDrops> getItemWepOfs{}, getItemAmrOfs{}, getWepSetIdx{}, getAmrSetIdx{};
  std::array<bool, kMaxDrops> getSlotMaxFlg{}, getSlotKyoukaFlg{}, getSlotKoukaFlg{};
  std::array<bool, kMaxDrops> isGetItemEfeLoad{};                  // a drop's effect is loaded
  std::array<std::array<int32_t, 2>, kMaxDrops> getItemEfeArea{};  // the areas in which it plays

  std::array<std::array<int8_t, kMaxFighters>, 4> lvup_cnt{};  // level-ups and skill-ups to show
  std::array<std::array<int8_t, kMaxFighters>, 4> lvup_ani{};  // their animations
  PerPartySlot<std::array<int16_t, kMaxLearnedSkills>> btl_get_skill{};  // skills learned, 0 ends
  PerPartySlot<std::array<int16_t, kMaxLearnedSkills>> btl_get_skill_idx{};  // their list places
  PerPartySlot<int8_t> get_skill_tbl_idx{};                                  // how many were shown
  PerPartySlot<uint8_t> btl_chr_role_idx{};                                  // each member's role
  int8_t q_active{};   // the game-over screen has opened
  int8_t q_active2{};  // its choice being confirmed + 1, or 0
  int8_t q_selAsk{};   // the answer under the cursor of that question
};

}  // namespace cathedrion
