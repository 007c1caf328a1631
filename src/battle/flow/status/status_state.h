#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/battlers/numbering.h"
#include "battle/flow/status/status_bits.h"

namespace cathedrion {

using StatusCounters = PerBattler<std::array<int8_t, status_counter::kCount>>;

// Columns of `keep_act_order_tbl`, the icons of the order bar.
namespace order_icon {
constexpr int kBattler = 0;
constexpr int kTimer = 1;   // frames slid so far
constexpr int kPlace = 2;   // the place that it slides from or to, -1 for none
constexpr int kMoving = 3;  // not 0 while the whole bar slides
}  // namespace order_icon

// Columns of `main_koudou_data`, the kept commands.
namespace kept_command {
constexpr int kBattler = 0;
constexpr int kCommand = 1;
constexpr int kArea = 2;
constexpr int kSkill = 3;
}  // namespace kept_command

// What has happened to each battler, and when it acts.
struct StatusState {
  PerBattler<int32_t> btl_chr_stat{};    // `ailment` bits
  PerBattler<int32_t> btl_chr_flg{};     // `chr_flg` bits
  PerBattler<int32_t> btl_chr_flg2{};    // `chr_flg2` bits
  PerBattler<int32_t> btl_chr_flg3{};    // `chr_flg3` bits
  PerBattler<int16_t> btl_chr_shield{};  // shield points, 0 to 99

  StatusCounters btl_chr_stat_counter{};    // turns since each counter was set
  StatusCounters btl_stat_chk_start_cnt{};  // the first turn at which its status may end
  StatusCounters btl_stat_chk_max_cnt{};    // the last turn, or the status's amount or charges

  // Changes to each parameter, -99 to 99: by statuses, and from other sources.
  PerBattler<int16_t> btl_chr_add_str{}, btl_chr_add_str2{};
  PerBattler<int16_t> btl_chr_add_def{}, btl_chr_add_def2{};
  PerBattler<int16_t> btl_chr_add_agl{}, btl_chr_add_agl2{};
  PerBattler<int16_t> btl_chr_add_mnd{}, btl_chr_add_mnd2{};
  PerBattler<int16_t> btl_chr_add_mdef{}, btl_chr_add_mdef2{};
  std::array<bool, 4> turn_stat_up_flg{};  // speed, strength, defence, mind: raised in this action

  int32_t next_dam_up_per{};                    // the percent of `chr_flg2::kNextAttackUp`
  int32_t next_chr_strup_num{};                 // the amount of `chr_flg2::kNextTurnBoost`
  PerBattler<int32_t> next_turn_dam{};          // the amount of `chr_flg2::kNextTurnDamage`
  PerBattler<int16_t> turn_init_dam_num{};      // the damage of `chr_flg3::kCaptured`
  PerBattler<int16_t> turn_init_dam_invoker{};  // the captor, -1 for none
  PerBattler<int16_t> kotei_hansya_num{};       // the damage of `chr_flg3::kBarrier`
  PerBattler<int8_t> btl_add_mana{};            // the mana of `chr_flg3::kExtraMana`
  PerBattler<int32_t> raise_add_mana{};         // the mana of `chr_flg3::kRaised`
  PerBattler<int32_t> chr_keiyaku_tag{};        // the partner of `chr_flg3::kContract`, or -1
  bool turn_keiyaku_flg{};                      // that contract ends with the turn
  PerBattler<int16_t> tyoutin_add_str{}, tyoutin_add_agl{};  // lowerings that last for this turn
  PerBattler<int32_t> btl_chr_hp_half_keep{};  // the hit points of `chr_flg2::kHpHeldBack`
  PerBattler<int16_t> hihou_add_str{};         // strength lent by relics until the turn ends
  PerBattler<int8_t> active_taiki{};           // turns that it still has to rest
  PerBattler<bool> TurnHusiFlg{};              // it cannot fall in this turn
  PerPartySlot<int32_t> skill_doping_count{};  // times that its hit points were doubled
  int32_t btl_sokubaku_cnt{};                  // turns for which the party cannot change rows
  bool attack_hit_flg{};                       // the last hit or status took hold

  // What the actor gave itself, which does not wear off at the end of that same turn.
  bool isSelfButStatSet{}, isSelfDokuSet{}, isSelfDaturyokuSet{}, isSelfDonsokuSet{};
  bool isSelfSokubakuSet{}, isSelfShield{};

  // An action plays the sound of each of these effects once.
  bool poisonEfeReqFlg{}, noroiEfeReqFlg{}, mahiEfeReqFlg{}, rockEfeReqFlg{}, toushouEfeReqFlg{};
  bool hirumiEfeReqFlg{}, fuuinEfeReqFlg{}, deathEfeReqFlg{}, deathEfeReqFlgShou{};
  bool kasokuEfeReqFlg{}, chienEfeReqFlg{}, yakedoEfeReqFlg{}, bomEfeReqFlg{};

  int16_t btl_all_trun{};         // turns begun by anybody
  int16_t btl_player_all_trun{};  // turns begun by the party
  int32_t keepLivingChrValue{};   // members alive when the action began
  int32_t turnEndTefudaNum{};     // cards in hand when the turn was ended, else -1
  int32_t btlEmyPowerUpCnt{};     // turns until the enemies grow stronger
  int32_t btlEmyPowerUpLv{};      // times that they have
  int32_t realTimeChr00Hp{};      // battler 0's hit points as the action goes on
  bool statMsgClearFlg{};         // the status check may clear the message
  bool turnInitMsgFlg{};          // a message of the turn start is being shown
  bool eventSkillSetFlg{};        // the actor uses a scripted skill
  bool isFastDamageSet{};         // the relics of the first turn have acted
  bool isFastAtkCardDraw{};       // the first turn's extra attack card has been given
  bool isFastHDCardDraw{};        // the first turn's sought cards have been drawn
  int32_t btl_motikosi_mana{};    // mana left over from the last party turn

  int32_t hihou_kibou_cnt{};          // party turns counted by the relic that heals on one of them
  bool hihou_act_two_flg{};           // a relic grants the actor another turn
  bool hihou_act_two_mana_one_flg{};  // with 1 mana
  int32_t hihou_act_two_cnt{};        // extra turns that the carpet has left
  bool hihou_carpet_flg{};            // the carpet is spent
  int32_t hihou_carpet_tag_chr{};     // for this battler
  bool hihou_mark_flg{};              // the turn for unspent mana has been granted
  int32_t hihou_mark_tag_chr{};       // to this battler

  int16_t btlChrAverageSpd{};                  // the battle's unit of time
  PerBattler<int16_t> btl_act_que_tbl{};       // the living battlers; the first one acts
  PerBattler<int32_t> btl_act_que_time_cnt{};  // each battler's time until it acts
  PerBattler<int16_t> btl_act_order_tbl{};     // the forecast of the next twelve actors
  PerBattler<std::array<int16_t, 4>> keep_act_order_tbl{};   // as shown, by `order_icon`
  bool act_chr_flg{};                                        // the next actor is known
  std::array<std::array<int16_t, 4>, 4> main_koudou_data{};  // by `kept_command`
  int32_t actOverSetIdx{};                                   // the row that is filled next
  int32_t skill_kouchokku_num{};  // the percent of a turn by which each hit delays its target
  int32_t actOverPlayIdxKeep{};   // the kept commands of the last action out of turn
};

}  // namespace cathedrion
