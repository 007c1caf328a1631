#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

constexpr int kMaxBehaviourRecords = 40;
constexpr int kNoEnemyEvent = -1;

// Columns of `btl_emy_act_keep`, what an enemy means to do.
namespace enemy_plan {
constexpr int kAction = 0;  // a `battle_action`
constexpr int kSkill = 1;
constexpr int kHits = 2;
constexpr int kDamage = 3;  // expected, on the member in front
}  // namespace enemy_plan

// What the enemies plan, and what their behaviour tables remember.
struct EnemyState {
  PerEnemy<std::array<int32_t, 4>> btl_emy_act_keep{};  // the next action, by `enemy_plan`
  PerEnemy<int8_t> planned_event{};  // the event record behind that plan, or kNoEnemyEvent
  PerEnemy<std::array<int8_t, kMaxBehaviourRecords>> btl_emy_ev_cnt{};  // uses of each record
  PerEnemy<std::array<bool, kMaxBehaviourRecords>> btl_emy_ev_chk{};    // events that are spent
  PerEnemy<int8_t> btl_emy_skl_tbl_no{};     // the next slot of its skill rotation
  PerEnemy<int8_t> skill_fore_use_flg{};     // its follow-up skill is due
  PerEnemy<int8_t> tag_lock_idx{};           // the battler that it must aim at, -1 for none
  PerEnemy<int8_t> btl_emy_tag_thk{};        // its rule for choosing targets
  PerEnemy<int8_t> btl_chr_death_turn{};     // turns for which it has been down
  PerBattler<int8_t> skl_count{};            // a count that skills keep for the behaviour table
  int8_t emyThinkChr{};                      // the enemy whose events are being examined
  int16_t emyThinkNo{};                      // the element of its row at which the record starts
  std::array<int16_t, 4> mst_no_keep_tbl{};  // monster ids remembered for the group
  int32_t mst_no_keep_tbl_idx{};             // how many
};

}  // namespace cathedrion
