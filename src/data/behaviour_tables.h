#pragma once

#include "data/table_types.h"

// How enemies choose their actions.
namespace cathedrion::GDAT {

// An action and when an enemy takes it.
struct ThinkRecord {
  int16_t condition;  // kind
  int16_t value;      // of the condition
  int16_t action;  // up to 100 a row of `btl_emy_act_tbl`, 108 the skill, otherwise a battle event
  int16_t extra_condition;  // 0 none
  int16_t skill;
  int16_t use_limit;  // 0 unlimited
};

// The mind of an enemy.
struct EnemyThink {
  int16_t target_row;         // of `btl_emy_tag_thk_tbl`
  List<ThinkRecord> records;  // the first that holds is taken, and the last always holds
};

// The minds, by think number.
extern const std::array<EnemyThink, 104> btl_emy_thk_tbl;

// Taken when a fresh roll of 0 to 99 is below `chance`; tried in order.
struct ChanceChoice {
  int8_t chance;
  int8_t code;  // action code or target kind
};

// Action rows: 0 attack, 1 escape, 2 any skill, 3 to 7 a slot, 8 and 9 slots in turn, 10 charge.
extern const std::array<List<ChanceChoice>, 71> btl_emy_act_tbl;

// Rows from which an enemy draws its target kind.
extern const std::array<List<ChanceChoice>, 9> btl_emy_tag_thk_tbl;

// The monster that answers a call.
struct AllyCall {
  int16_t caller;
  int16_t called;
};

// The ally calls; any other caller gets monster 0.
inline constexpr std::array<AllyCall, 4> y_mon_idx_tbl = {
    {{39, 39}, {75, 75}, {118, 118}, {125, 125}}};

// Groups whose fallen enemies keep their area, to be revived there.
inline constexpr std::array<int16_t, 1> revivalSkillUseEmyGroup = {182};

// Arena monsters, whose HP ignores the difficulty.
inline constexpr std::array<int16_t, 1> tougijyou_senyou_monster = {999};

// Monsters that count as card users.
inline constexpr std::array<int16_t, 1> use_card_emy_tbl = {-1};

// Groups whose enemies come back by themselves.
inline constexpr std::array<int16_t, 1> reraysSkillUseEmyGroup = {176};

// Groups in which an enemy shelters the one behind it.
inline constexpr std::array<int16_t, 1> damageCutEmyGroup = {182};

}  // namespace cathedrion::GDAT
