#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

constexpr int kTargetEntries = 2000;
constexpr int kMaxThefts = 24;  // attempts in one action
constexpr int kMaxBlows = 6;

// The action under way, and what the effects of cards remember.
struct SkillState {
  SkillState() { btl_tag_set_tbl.fill(kNoBattler); }

  std::array<int16_t, kTargetEntries> btl_tag_set_tbl{};  // the targets, kNoBattler for a gap
  int16_t tag_set_idx_max{};                              // one past the last entry taken
  int16_t btlTagRange{};                                  // the `card_target` that filled it
  PerEnemy<bool> emySelSetChkTbl{};                       // enemies that a pattern has added
  int8_t reflect_cnt{}, reflect_cnt_keep{};               // whole skills that were turned back
  int16_t btl_hitogataPrincess_tag_tbl{};  // the last target of `card_id::kRemembersTarget`

  bool BtlSkillActionDataSetFlg{};             // the card's action has begun
  bool skill_act_flg{};                        // it has been set up, or has failed
  bool isSkillActionMiss{};                    // it has failed
  bool isSkillNameReq{};                       // the message shows its name
  bool btl_skl_msg_flg{};                      // that of a spell
  bool isRandSkillAtari{};                     // a random skill has found its mark
  int32_t k_skl_idx{};                         // the skill chosen from a list
  int32_t oldSelectSkillIdx = -1;              // the card that the party used before this one
  int16_t battle_efe_idx = -1;                 // the slot of the effect that the action waits for
  PerBattler<int16_t> btl_req_wait_time{};     // frames before a battler's effects and numbers
  PerBattler<bool> btl_req_wait_time_chk{};    // it has been given them
  PerBattler<int16_t> btl_req_reflect_wait{};  // frames before an attacker's first hit
  PerBattler<bool> btlSkillKoukaChk{};         // the card has been applied to it
  PerBattler<int64_t> btl_chr_drain_damage{};  // what a drain took from it, below 0
  PerBattler<std::array<float, 3>> btl_nakama_scale{};  // the scale of a called ally

  // A multi-hit card.
  PerBattler<int16_t> btl_random_tag_tbl{};  // its targets, before they became its hits
  int16_t tag_set_idx_max_kp{};              // how many
  PerBattler<int32_t> tag_idx{};             // first: the one picked for a random hit
  int32_t SkillHitNum{};                     // its hits
  int8_t atkCalcCount{};                     // the one being worked out
  int32_t lastDamageWait{};                  // frames until the last number is gone
  // Marks for critical hits and weak points, which nothing earns.
  PerBattler<bool> btlCriticalFlgKeep{}, btlCriticalDrawReqFlg{}, btlJakutenDrawReqFlg{};
  bool atk_critical_flg{};

  // A normal attack.
  int16_t norAtkCount{};                                      // blows struck
  PerBattler<std::array<bool, kMaxBlows>> nor_atk_hit_flg{};  // which of them hit a battler
  PerBattler<std::array<bool, kMaxBlows>> nor_atk_cri_flg{};  // and critically
  int8_t keep_atk_wait{};                                     // frames before its number
  int32_t healWaitOfs{};                                      // and before a doll's gifts
  bool atk_hit_draw_flg{};                                    // its hit is to be shown
  bool nor_atk_heel_flg{}, kyouseiCounterCheckFlg{};          // it heals; it must be countered

  // Thefts.
  PerEnemy<std::array<bool, 7>> steal_end_chk{};       // the grades of item that are gone
  PerEnemy<bool> emy_steal_gold_flg{};                 // its gold is
  std::array<int16_t, kMaxThefts> steal_item_no{};     // what each attempt took, -1 for nothing
  std::array<std::u16string, kMaxThefts> steal_msg{};  // or why it failed
  std::array<int16_t, kMaxThefts> steal_wep_set_idx{}, steal_amr_set_idx{};  // its equipment slots
  int8_t steal_msg_idx{};                                                    // attempts made
  int8_t steal_msg_draw_idx{};                                               // and announced
  bool item_steal_efe_req_flg{};  // the last one took an item
  bool item_drop_efe_req_flg{};   // an item was taken while effects are hidden

  // Gambles.
  bool tobaku_hit_flg{};             // the last one was won
  bool tobaku_hicchuu{};             // a card makes the next one certain
  bool tobaku_h_hicchuu{};           // a relic does
  int32_t tobaku_up_num{};           // the percent that cards add to the odds in this turn
  int32_t tobaku_hit_mission_cnt{};  // wins in a row, for the achievements
  int16_t tobaku_hit_cnt{};          // and for a relic
  int32_t coinEfeWait{};             // frames that the card's effect leaves to a jackpot
  bool coinEfeFlg{};                 // the jackpot has been shown

  // Effects that act once, however many targets their card has.
  bool oneChkKoukaFlg{};      // those without a guard of their own
  bool skl_sokubaku_flg{};    // a bind
  bool use_end_tefuda_flg{};  // a return to the hand
  bool skillDrawFlg{};        // a draw
  bool isChainDraw{};         // the draw of a chain card
  bool skill_change_flg{};    // a change of rows
  bool AddOjyamaFlg{};        // obstacles, for the whole battle

  // What cards have done in this turn.
  bool use_atk_card_flg{}, use_support_card_flg{};  // a card with damage was used; one without
  bool isLostGold = false;                          // a card has cost gold
  int32_t skill_use_gold_num{};                     // what the card in use cost
  int32_t turn_use_gold_num{};                      // what they all did
  int32_t use_skill_awa_num{};                      // bubbles used
  int32_t turn_relay_baton_cnt{};                   // relay cards used
  int32_t turn_use_card_num2{};                     // cards used, as a relic counts them
  int16_t btl_kouka_bochi_card_num2{};              // cards discarded, likewise
  int8_t oneTurnJogaiValue2{};                      // cards exiled, likewise
  int32_t use_friend_ship_num{};                    // `turn_use_card_num` when friendship was given
  int32_t panic_cost_chk_cnt{};                     // draws to which panic gave the highest cost
  bool attack_poison_flg{};                         // attacks poison
  bool IsBochiNotBottomIdx{};  // another card has followed the one in use to the graveyard

  // What is to follow the action.
  bool draw_card_flg{};           // discarded cards draw
  int32_t draw_card_num{};        // so many
  bool isSkillDraw{};             // cards are drawn until an attack comes
  bool isDoubleSkillFlg{};        // the card is cast again
  bool add_skill_flg{};           // it is being cast again for the combo
  bool not_ret_btn_flg{};         // the next use cannot be taken back
  bool isNorAtkTuigeki{};         // the user goes on with a normal attack
  bool isTuigekiRunning{};        // the running action is that follow-up
  bool countDownDeathFlg{};       // the user falls
  bool renzokuKoudouDeathFlg{};   // it does after its last consecutive action
  bool skillCountDownDeathFlg{};  // a target was knocked out at once
  bool isGyousiWaitZero{};        // a favoured target was seized

  // What cards have done in this battle.
  bool use_skill_fire{}, use_skill_frame{}, use_skill_blaze{}, use_skill_flara{};  // the four fires
  PerBattler<bool> hajaUseFlg{};               // a battler has raised its ward
  PerEnemy<bool> btl_emy_tefuda_delete_flg{};  // an enemy makes the party discard
  int32_t AglPerUpCnt{};                       // the percent of agility that the party has gathered
  bool isMigawariUse{};                        // the substitute has been used
  bool skill_time_reaper_flg{};                // the cards have been rewound
  bool skill_skakusei_flg{};                   // an ally has been awakened
  bool skill_beast_hozi_flg{};                 // a beast has entered the hand
  bool ply3KaihiFlg{};                         // the mark of `effect::kEvasionMark`
  bool isRareDrop{};                           // the drop is rolled as a rare one
};

// The part of it that is kept in the game object.
struct SkillSystemState {
  std::array<int16_t, kTargetEntries> btl_tag_set_tbl_keep{};  // the targets, during a preview
};

}  // namespace cathedrion
