#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

// Where the battle stands, and what its steps wait for.
struct FlowState {
  BattleStep btl_pha{};                // the running step
  BattleStep kepp_btl_pha{};           // the step that a chart, guide, list or dialog interrupted
  BattleStep next_btl_pha{};           // the step after an effect wait
  ActionEndStage btlPhaEndChk{};       // the stage of the end of an action
  StatusCheckStage btlStatusChkPha{};  // the stage of the status check
  std::array<BattleStep, 8> ret_btl_pha{};  // the steps left by commands of this action
  int32_t ret_btl_pha_idx{};                // how many of them

  bool battle_flg{};                 // a battle is being fought
  bool battle_end_flg{};             // it has been decided and is being wound up
  bool btlWinFlg{};                  // it was won
  bool zenmetu_flg{};                // it was lost
  bool battle_kyousei_end_flg{};     // an event or a card ends it whatever enemies are left
  bool btl_result_flg{};             // its result is being shown
  bool normalBtlMode{};              // `IsNormalBtl` as it was at set-up
  bool btl_auto_flg_keep{};          // auto battle is on
  int8_t btl_retry_flg{};            // a lost battle is being set up again
  int32_t btl_short_cut_num{};       // how far the party outclasses the enemies
  int32_t btl_short_cut_num_keep{};  // the same, whatever the short-cut option says

  std::array<int16_t, 2> keepRandTblIdx{};  // the battle map's random variant, -1 to pick anew
  int16_t mem_scr_btl_field{};              // the battle background, kept for a retry
  float bk_layer_zoom{};                    // the field's zoom of layer 1, kept during the battle
  bool shadowOffBtlFlg{};                   // this battle has no shadow objects
  bool isBtlMarukage{};                     // blob shadows stand in for real ones
  bool isBtlChrTextureLow{};                // battlers wear low-resolution textures

  bool btl_start_mov{};                // the opening camera move runs
  int16_t btl_start_mov_wait{};        // its frames
  bool isBtlStartEfeReq{};             // the start banner is due
  int32_t btlStartEfeWait{};           // frames for which it holds the battle
  bool isStartRefSet{};                // a start ability gave reflection, which is announced
  int32_t isInitKoukaWait{};           // frames for which start effects hold the first command
  int32_t actTurnWait{};               // frames before a turn begins
  int16_t command_ini_wait_time{};     // frames before the command step begins
  int8_t commandWait{};                // frames after the hand is drawn
  int16_t btlCountTime{};              // frames that the running action still takes
  int32_t startBtlCountTime{};         // what `btlCountTime` started from
  int16_t btl_result_end_cnt{};        // frames until the action's result has been shown
  int16_t btl_result_end_cnt_set{};    // what it started from
  int16_t efe_chk_cnt{};               // frames waited for effects
  int16_t mov_chk_cnt{};               // frames waited for damage numbers and moves
  int16_t winEffectWait{};             // frames before a won battle ends
  uint8_t btlCritiaclVibrationWait{};  // frames before a critical hit vibrates

  int32_t btlAction{};            // what the actor does, a `battle_action`
  int32_t btl_com_dat{};          // the `command_kind` in hand
  int32_t selectSkillIdx{};       // the card or skill in use
  int32_t selBtl{};               // the chosen `battle_command`
  int32_t selBtlBk{};             // the index of the key that chose it
  int32_t Attack_Target{};        // the battler aimed at
  int32_t btl_act_chr_idx{};      // the battler whose action is being shown, -1 for none
  int32_t act_chr_idx{};          // the battler that last came through the status check
  int32_t keep_act_chr_idx{};     // the actor of the previous turn start
  int32_t atc_end_idx{};          // the battler whose action ended last
  int16_t other_flg{};            // `action_bit`s
  int32_t btl_moji_flg{};         // `battle_message` bits
  bool isTurnEnd{};               // the party member has ended its turn
  bool turn_skip_flg{};           // the turn ends without a wait for the next
  bool isBtlCardUse{};            // the action is a card use within a turn
  bool isNonBtlCardUse{};         // no card has been used in this battle
  bool isNonAtkBtlCardUse{};      // no attack card has been used in this battle
  bool isTefudaDraw{};            // this turn's hand has been drawn
  bool isNonSkillDamageSet{};     // damage from outside a card waits for its commit
  bool isNonSkillDamageEnd{};     // it has been committed, and the same turn goes on
  bool btl_act_end_kouka_chk{};   // the after-action effects have run
  bool unableActFlg{};            // the actor loses this action
  bool non_act_flg{};             // the end of the action waits for a message
  bool btlNonPositionResetFlg{};  // the models stay where this action leaves them
  bool isOuenMode{};              // a cheering action runs, which has no after-action effects
  bool isOuenEnd{};               // it has ended
  bool isActOver{};               // an enemy acts out of turn
  bool isActOverEnd{};            // that action has ended
  bool isActOverWaitAdd{};        // its wait has been added
  bool isSBurstPlay{};            // a burst is playing
  bool bcombo_ply_flg2{};         // a party combo is playing
  int32_t bcombo_num_idx{};       // the action of that combo

  int32_t com_set_selUse{};             // the enemy aimed at by default, -1 for none
  int32_t com_set_area_check{};         // its area
  int32_t precedingSelectTarget{};      // the area that the player last aimed at
  PerBattler<int16_t> count_atk_chr{};  // who strikes each battler back
  PerBattler<int16_t> count_atk_skl{};  // and with which skill

  bool two_active_flg{};              // the actor gets a second action
  bool two_active_flg_renzoku{};      // the actor goes on without a turn being counted
  bool two_active_end_flg{};          // that second action is running
  PerBattler<bool> action_two_flg{};  // the battler has had its second action
  int32_t renzoku_koudou_cnt{};       // consecutive actions left
  bool daishouFastTurnFlg{};          // the running action skips the status check
  int32_t daishouCount{};             // actions bought in that way
  bool fast_emy_act_two_flg{};        // an enemy has had the battle's first second action
  bool fast_chr_act_two_flg{};        // a party member has
  bool repeat_flg{};                  // the action repeats the one before
  bool end_kasoku_flg{};              // the actor is hastened when its turn ends
  int32_t end_kasoku_num{};           // by this percent of a turn
  bool TurnEndDeath{};                // the actor falls when it ends its turn
  bool skill_syuuen_flg{};            // a card asks for a forced win
  bool syuenEfeReqFlg{};              // its effect has been requested
  int32_t syuenEfeWait{};             // frames until the enemies fall

  bool isDeathChangeChart{};             // a member has fallen in front: the chart about it is due
  bool isShieldAdd{};                    // a shield has changed: likewise
  bool isAllAtkSet{};                    // an enemy plans to hit the whole party: likewise
  int32_t keySetMode{};                  // the key guide being shown
  bool btl_mayose_next_btl_flg = false;  // a lured battle follows this one
  int32_t mayose_btl_num = 0;            // lured battles fought in a row
  int32_t mayose_btl_chk_keep = 0;       // the lure that called them
  bool mayose_btl_retry_flg = false;     // one of them is being retried
  int32_t keep_btl_field = 0;            // the battle field in use, or -1
  bool isBtlBack = false;                // the party has come back from a battle
  bool isScenarioMode = false;           // the battle belongs to the story
  bool isStartCardDateSet{};             // the first hand has been kept for a retry
  bool turn_tefuda_delete_flg{};         // an enemy has made the party discard in this turn
  int32_t itemIdxKeep{};                 // the item list's cursor when an item was chosen
  int32_t keep_bgm_no{};                 // the battle's music
  int16_t skl_combo_draw_num_max{};      // the party's longest combo of the battle
  int16_t dam_req_idx_max_kp{};  // a length of the damage queue that the next action takes over
  bool skl_effect_on{};          // a skill has dimmed the scene's light
  bool nor_atk_all_flg{};        // the normal attack hits a whole side

  // The party's damage: in the battle, in this turn, and in its best turn.
  int64_t btl_total_dam{}, btl_total_dam2{}, btl_total_dam3{};
  // A follow-up on a weak point: due, on every enemy, over, and weakened.
  bool isJakutenTuigeki{}, isJakutenTuigekiAll{}, isJakutenTuigekiEnd{}, isJakutenTuigekiDamDown{};

  // Marks and counts of a battle, a turn or an action that are reset with it and that no rule
  // reads.
  int32_t forward_cnt{}, back_cnt{}, old_btl_tag_max{}, paraDownVaule{}, pasteCount{},
      dam_req_num{};
  int32_t damage_wait{}, ref_dam_pt{}, btlWepChgReq{}, btlWepChgWait{}, EmyDeathKasokuWait{};
  int32_t emy_maken_heel_damage{}, emy_maken_heel_damage_wait{};
  bool isNonDamage{}, isDonIatuChk{}, turn_use_hp_flg{}, turn_ap_heel_flg{}, turuhasi_flg{};
  bool dcounter_chk_flg{}, hinshi_hit_flg{}, jakutenKouchokuFlg{}, hitogataShoukanMissFlg{};
  bool randamuFlg{}, sennoFlg{}, hensinFlg{}, kabetomoFlg{}, minnaFlg{}, phaActEndRetFlg{},
      steal_msg_flg{};
};

struct BattleItemTables;

// The battle's fields of the game object itself.
struct FlowSystemState {
  const BattleItemTables* battle_item_tables =
      nullptr;                                      // the game's own, unless a test brings others
  int64_t battle_auto_cancel{};                     // not 0 asks to leave auto battle
  PerBattler<int32_t> btl_act_que_time_cnt_copy{};  // the time counters, while a forecast runs
  PerBattler<int16_t> btl_act_que_tbl_copy{};       // the action queue, likewise
  float ply_speed = 1;                              // factor of the battle and effect clocks
  std::array<int32_t, 5> get_skill_cnt{};           // skills that each character is learning
  std::array<int32_t, 5> get_skill_max{};           // of how many
  std::array<std::array<int32_t, 14>, 5> get_skill_list{};  // and which
};

}  // namespace cathedrion
