/*
 * Puts the battle's working state back to its starting point, for a first attempt and for a retry
 * alike. BtlInit is the way in and runs the resets one after another, each dealing with one area
 * of the state, most of it held in gameLibWork. No battler is created here: the head counts are
 * cleared, and the battler ranges stay empty until the slots are counted again. btl_retry_flg is
 * read but not written by these resets, and it decides which values of the previous attempt are
 * carried over.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/turn_start.h"
#include "battle/flow/status/work_reset.h"
#include "battle/flow/turn_passing.h"
#include "battle/skills/damage/queue.h"
#include "battle/stage/object_requests.h"
#include "data/card_tables.h"
#include "economy/inventory.h"
#include "effects/spawning.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kKeyWaitFrames = 4;
constexpr int kFirstCommandWait = 8;
// A digit of a damage number that is not drawn: no pattern, no place, no delay.
constexpr std::array<int8_t, 3> kNoDamageDigit{-1, -1, 0};

// Must run before the other resets, because it raises battle_flg. From then on PartyCount works
// from the battle slots and no longer from player_max.
void ResetFlow(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.battle_end_flg, app.btl_result_flg, app.zenmetu_flg, app.btlWinFlg, app.isOuenMode,
        app.isStartRefSet, app.isBtlHousyuuGetPha, app.isAllAtkSet, app.isDeathChangeChart,
        app.isShieldAdd, app.selMnu, app.selBtl, app.btl_com_dat, app.Attack_Target,
        app.btl_short_cut_num, app.daishouCount, app.forward_cnt, app.back_cnt, app.worpWalk);
  Clear(app.isTefudaDraw, app.isBtlCardUse, app.isNonSkillDamageSet, app.isNonSkillDamageEnd,
        app.turn_skip_flg, app.TurnEndDeath, app.skill_syuuen_flg, app.syuenEfeWait,
        app.end_kasoku_flg, app.end_kasoku_num, app.renzoku_koudou_cnt, app.two_active_end_flg,
        app.daishouFastTurnFlg, app.fast_emy_act_two_flg, app.fast_chr_act_two_flg,
        app.isInitKoukaWait);
  app.battle_flg = app.isNonBtlCardUse = app.isNonAtkBtlCardUse = app.btl_start_mov = true;
  app.map_rewrite_flg = 1;
  // These take -1 and not a clear, since 0 is itself a valid battler number.
  app.btl_act_chr_idx = app.com_set_selUse = app.com_set_area_check = app.use_item_num = -1;
  app.joy_wait = kKeyWaitFrames;
  app.command_ini_wait_time = kFirstCommandWait;
  app.item_chk_cnt = 1;
  app.normalBtlMode = IsNormalBtl(game);
  // A retry keeps the stored auto battle choice, while a new battle starts with it off.
  if (!app.btl_retry_flg) app.btl_auto_flg_keep = false;
  // The battle opens on kStart, with kCommand already lined up as the step to follow.
  app.btl_pha = BattleStep::kStart;
  app.next_btl_pha = BattleStep::kCommand;
  app.gamPha = Phase::kBattle;
}

// With btl_ply_max and btl_chr_max cleared, EnemyBattlers is an empty range and IsEnemy holds even
// for battler 0. Code that tells the sides apart has to wait until the slots are counted again.
void ResetBattlers(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.btl_ply_max, app.btl_ply_death, app.btl_chr_max, app.btl_chr_death, app.btl_emy_max,
        app.btl_emy_all_max, app.btl_chr_lv_ave, app.btl_emy_max_lv, app.emy_metal_num,
        app.emy_iwa_num);
  Clear(app.btl_chr_hp, app.btl_chr_hp_max, app.btl_chr_hp_write, app.btl_chr_sp,
        app.btl_chr_sp_max, app.btl_chr_sp_write, app.btl_chr_atk_keep, app.btl_chr_def_keep,
        app.btl_chr_mnd_keep, app.btl_chr_mdef_keep, app.btl_chr_agl_keep, app.btl_chr_size,
        app.btl_chr_area, app.btl_chr_death_area, app.btl_chr_pos, app.btl_chr_vector,
        app.btl_chr_lv, app.count_atk_chr, app.count_atk_skl, app.skl_count,
        app.btl_chr_rerays_value, app.btldeathTime, app.action_two_flg, app.nonDeathFlg,
        app.hajaUseFlg);
  // Runs to kMaxBattlers because btl_chr_max has just been cleared. A loop up to that count would
  // skip the slots that the previous battle used.
  for (int battler = 0; battler < kMaxBattlers; ++battler)
    BtlChangeParameterClear(game, battler, false);
  // The tint runs from 0 to 1, so a plain clear would turn the models black.
  app.btl_chr_col.fill({1, 1, 1});

  app.player_max = tairetu_num_get(game);
  Clear(app.auto_brain_hosei_chk, app.btl_ply_zoku, app.btlKillEmyValue, app.btl_ply_mana,
        app.btl_ply_mana_max);
  // Copies the party's order and formation out of the script variables, so that the arrangement
  // from the start of the battle is still known if those variables change during it.
  for (int place = 0; place < kPartySideSlots; ++place) {
    app.keep_chr_narabi[place] = app.scr_hensu[var::kPartyOrder + place];
    app.keep_chr_tairetu[place] = app.scr_hensu[var::kFormation + place];
  }
}

void ResetStatuses(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.next_turn_dam, app.active_taiki, app.tyoutin_add_str, app.tyoutin_add_agl,
        app.btl_chr_hp_half_keep, app.turn_init_dam_num, app.kotei_hansya_num, app.TurnHusiFlg,
        app.hihou_add_str, app.raise_add_mana, app.btl_add_mana, app.skill_doping_count,
        app.turn_stat_up_flg, app.btl_sokubaku_cnt, app.turn_keiyaku_flg, app.next_dam_up_per,
        app.next_chr_strup_num);
  // Battler numbers start at 0, so a clear would point these at the first party member. kNoBattler
  // says that there is nobody.
  app.chr_keiyaku_tag.fill(kNoBattler);
  app.turn_init_dam_invoker.fill(kNoBattler);

  Clear(app.btl_all_trun, app.btl_player_all_trun, app.btl_act_que_tbl, app.btl_act_que_time_cnt,
        app.btl_act_order_tbl);
  // Only the battler and the timer of an icon are reset. Its other entries keep what they held.
  for (auto& icon : app.keep_act_order_tbl)
    Clear(icon[order_icon::kBattler], icon[order_icon::kTimer]);
  app.btlChrAverageSpd = 1;
  app.turnEndTefudaNum = -1;
  BtlChrCommandKeepReset(game);
}

// A retry finds the same treasure again, but for the one item that cannot be won twice.
void ResetKeptTreasure(GameLib& app, int enemy) {
  // Treasure is kept in pairs with one flag to a pair: pair 0 covers entries 0 and 1, pair 1
  // entries 2 and 3, pair 2 entries 4 and 5.
  constexpr int kOnceOnlyItem = 498;
  for (int pair = 0; pair < std::ssize(app.takara_non_kara_flg_kp[enemy]); ++pair) {
    const auto items = std::span(app.takara_item_idx_kp[enemy]).subspan(2 * pair, 2);
    if (app.btl_retry_flg) {
      // On a retry only this item is taken out, and it becomes 0, not -1. The other items and the
      // pair's flag stay, so a pair of 498 and 12 turns into 0 and 12.
      std::ranges::replace(items, kOnceOnlyItem, 0);
    } else {
      // A new battle has nothing to repeat, so both items go to -1, which means nothing held, and
      // the flag falls with them.
      std::ranges::fill(items, -1);
      app.takara_non_kara_flg_kp[enemy][pair] = false;
    }
  }
}

// The live treasure fields are wiped on a retry too. What carries over sits in the separate `_kp`
// copies, which ResetKeptTreasure handles by its own rule.
void ResetEnemies(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.monster_dat_tbl, app.btl_emy_name, app.btl_emy_have_skill_max, app.btl_chr_death_turn,
        app.emy_steal_gold_flg, app.btl_emy_tefuda_delete_flg, app.steal_gold_num,
        app.steal_end_chk);
  Clear(app.takara_spd, app.takara_non_kara_flg, app.kibako_open_chr_flg, app.isTakaraKarappo,
        app.takara_get_set_idx);
  app.tag_lock_idx.fill(kNoBattler);
  app.btl_emy_atk_tag.fill(kNoBattler);
  app.takara_get_item_idx.fill(-1);
  for (int enemy = 0; enemy < kMaxEnemies; ++enemy) {
    // An empty skill slot is marked with kNoEnemySkill. A cleared slot would hold 0, which does
    // not count as empty.
    app.btl_emy_skill[enemy].fill(kNoEnemySkill);
    app.takara_item_idx[enemy].fill(-1);
    ResetKeptTreasure(app, enemy);
    ClearEnemyBehaviour(game, enemy);
  }
  BtlEmyTapAreaDataClear(game);
  BtlEmyAreaDataDeleteAll(game);
}

// Covers the numbers of a single hit as well as the totals, the combo and the queue, so that
// nothing left from an earlier battle is drawn or added to a new sum.
void ResetDamage(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.over_kill_num, app.renkei_atk_chr_idx, app.dam_draw_position, app.btl_chr_self_dam,
        app.btl_chr_self_dam_total, app.btl_damage_flg, app.isDamHirumiSet,
        app.btl_chr_drain_damage, app.btl_kaihi_flg, app.btl_bkaihi_flg, app.dam_bar_write_flg,
        app.okaesiShiledNum, app.nor_atk_hit_flg, app.nor_atk_cri_flg, app.renkei_atk_hit_flg,
        app.renkei_atk_clr_flg, app.kabau_dam_draw_wait, app.AvengeParUp);
  Clear(app.shiled_dam_num_tbl, app.shiled_dam_num_cnt, app.dam_req_num, app.dam_req_idx_max,
        app.dam_req_idx_max_kp, app.btl_total_dam, app.btl_total_dam2, app.btl_total_dam3,
        app.reflect_cnt, app.reflect_cnt_keep, app.tag_set_idx_max, app.old_btl_tag_max,
        app.btl_hitogataPrincess_tag_tbl, app.skl_combo_draw_num_max, app.hitFadeTime);
  Clear(app.isNorAtkTuigeki, app.isTuigekiRunning, app.isJakutenTuigeki, app.tobaku_hit_mission_cnt,
        app.tobaku_up_num, app.hihou_nuno_dam, app.AglPerUpCnt);
  ResetCombo(game);
  ClearDamageQueue(game);
  for (auto& digits : app.btl_dam_moji) digits.fill(kNoDamageDigit);
  // The target list is emptied with kNoBattler, because a list of zeros would read as the first
  // battler many times over.
  app.btl_tag_set_tbl.fill(kNoBattler);
  app.IsTurnBtlDamageZero = true;
}

void ResetPresentation(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(game.req_efe_idx, game.req_efe_idx2, game.req_efe_delay, game.shared_data.back_shake,
        game.shared_data.now_effect_draw_flg, game.cam_shake_flg, app.housyuuInitWait,
        app.efe_draw_flg, app.isChrMove, app.ambient_light_chg_tim, app.skl_effect_on,
        app.coinEfeFlg, app.coinEfeWait, app.shortTimeDrawObject, app.isSTDrawObjLoad);
  game.req_efe_size = 1;
  app.battle_efe_idx = -1;
  app.draw_req_alpha = 100;
  // The ids of effect objects outlive a retry and are dropped only for a new battle.
  if (!app.btl_retry_flg) Clear(app.btl_efe_obj_id);
  // The release comes before the fill below, so the pool's numbers are still in place while it
  // runs. Swapping the two would wipe them first.
  PoolEffectRelease(game);
  app.poolEffectNo.fill(-1);

  Clear(app.btl_obj_ani_req, app.chr_ani_end_req, app.btl_chr_alpha_req, app.btl_chr_destroy_req,
        app.btl_chr_color_req, app.btl_chr_scale_req, app.btl_chr_scale_reqf);
  BtlTransformChangeReqInit(game);
  BtlMessageClear(game);
  AddAnimationClear(game);
}

// Clears what the end of a battle hands out, such as gains and level-ups, together with the
// bookkeeping of deaths and revivals, so that an abandoned attempt adds nothing to the next one.
void ResetOutcome(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.isDeathChange, app.isDeathNextManaPlus, app.isPlayerDeathFlg, app.isUseDeathSkill,
        app.btl_emy_death_cnt, app.emy_kill_heal_flg, app.deathDamage, app.raise_flg,
        app.keep_raise_hp, app.isChangeDouble, app.lvup_cnt, app.lvup_ani);
  Clear(app.btl_exp_up_flg, app.btl_sp_up_flg, app.btl_gold_up_flg, app.btl_get_skill_point,
        app.btl_shouhi_agp_num);
  DropBattleGains(game);
  app.get_exp_late = app.get_exp_late2 = app.get_gold_late = app.get_gold_late2 = 1;
  app.btl_drop_kakutei_flg = drop_item_use_time_chk(game);
}

void ResetRelicWork(GameLib& app) {
  Clear(app.isFastDamageSet, app.isFastAtkCardDraw, app.isFastHDCardDraw, app.isFastChgManaHeal,
        app.isBtlEndHeal, app.isBtlEndStatHeal, app.btl_motikosi_mana, app.hihou_kibou_cnt,
        app.hihou_act_two_flg, app.hihou_act_two_mana_one_flg, app.hihou_carpet_flg,
        app.hihou_mark_flg);
  app.hihou_carpet_tag_chr = app.hihou_mark_tag_chr = kNoBattler;
  // This counter starts full at kCarpetTurns, unlike its neighbours, which start cleared.
  app.hihou_act_two_cnt = kCarpetTurns;
}

void ResetCards(gameSystem& game) {
  auto& app = game.gameLibWork;
  ResetTurnCardWork(game);
  Clear(app.tefudaIdx, app.isBtlCardSelectPha, app.isTargetSelectionMode, app.btl_keep_use_card_idx,
        app.btlDrawCardReqMax, app.isStartCardDateSet, app.btl_tefuda_lock_cnt,
        app.btl_tefuda_lock_idx, app.btl_bochi_hatudou_idx, app.isDoubleSkillFlg, app.isMigawariUse,
        app.use_migawari_card, app.isBombFlg, app.skill_beast_hozi_flg, app.all_jyogai_num,
        app.reload_cnt, app.mana_add_flg, app.mana_add_num, app.bochiEfeCounter, app.deckEfeCounter,
        app.btlDrawCardReqWait, app.select_card_wait, app.tefuda_select_cnt_max,
        app.keep_tefuda_dam_zero_flg, app.keep_tefuda_ei_power_flg, app.doubleMagicBochiJyogai,
        app.btl_sheep_card_flg, app.AddOjyamaFlg);
  app.tefuda_migawari_idx = app.oldSelectSkillIdx = app.tefudaBombIdx = app.addYakedoIdx = -1;
  app.first_chr_cost_down_flg = app.btl_bochi_hatudou_flg = true;
  // The last slot of the hand is closed only if the relic is in effect, and only after
  // ResetTurnCardWork has run. Without the relic this line leaves the slot as it is.
  if (HihouKoukaChk(game, relic::kLockLastSlot) != 0) app.btl_ply_tefuda_card.back() = kLockedSlot;

  // The count of this pile, its card ids and the changes to their power, cost and level are reset
  // together, so that no old change can attach itself to a card that lands in the same place
  // later.
  Clear(app.btl_ply_jyogai_num, app.btl_ply_jyogai_card_power_sub, app.btl_ply_jyogai_card_cost_sub,
        app.btl_ply_jyogai_card_lv_sub);
  app.btl_ply_jyogai_card.fill(kNoCard);
}

}  // namespace

// The caller has to settle btl_retry_flg first, since ResetFlow, ResetEnemies and
// ResetPresentation all depend on it. Battlers may be set up only after this returns, or their
// values would be wiped again.
void BtlInit(gameSystem& game) {
  ResetFlow(game);
  ResetBattlers(game);
  ResetStatuses(game);
  ResetEnemies(game);
  ResetDamage(game);
  ResetPresentation(game);
  ResetOutcome(game);
  ResetRelicWork(game.gameLibWork);
  ResetCards(game);
}

}  // namespace cathedrion
