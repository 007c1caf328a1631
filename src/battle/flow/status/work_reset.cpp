/*
 * Clears the fields that cards, damage and effects leave behind, in two groups with different
 * lifetimes. BtlInitEveryTurn has the turn group cleared when a new turn opens and the action
 * group at each start, continued turns included. A field must therefore sit in the group that
 * matches its lifetime: a turn total placed in the action group would be lost after the first
 * card. Fields with a special resting value, such as an index of -1, are set one by one after the
 * bulk clears.
 */
#include "battle/flow/status/work_reset.h"

#include <utility>

#include "battle/flow/clear.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void ResetHandMotion(GameLib& app) {
  // These are the times and waits that BtlDrawCardAnimetion counts down. Clearing them drops any
  // flight or slide that is still under way.
  Clear(app.btl_ply_card_draw_time, app.btl_ply_card_draw_wait, app.btl_ply_card_move_x,
        app.btl_ply_card_move_y, app.btl_ply_card_move_time, app.btl_tefuda_card_move_x,
        app.btl_tefuda_card_move_y, app.btl_tefuda_card_move_time, app.btlCardTouchTime,
        app.IsBtlTefudaDrag);
}

// The shield that a relic gives after a fall too low (`hihou_nuno_flg`) comes once in a run.
void ResetActionDamage(GameLib& app) {
  // RepayShields reads okaesiShiledNum when damage is committed, so what is owed has to be paid
  // before the next action starts or it is lost.
  Clear(app.renkei_atk_clr_flg, app.kabau_wait_st, app.kabau_wait_add, app.btl_req_reflect_wait,
        app.btl_chr_drain_damage, app.btl_req_wait_time, app.buki_kouka_chk_flg, app.btl_kaihi_flg,
        app.btl_bkaihi_flg, app.okaesiShiledNum);
  Clear(app.btl_damage_point, app.damage_wait, app.dam_req_num, app.reflect_cnt,
        app.reflect_cnt_keep, app.ref_dam_pt, app.btl_keep_sp, app.turuhasi_flg,
        app.nor_atk_heel_flg, app.kyouseiCounterCheckFlg, app.atk_critical_flg,
        app.atk_hit_draw_flg, app.keep_atk_wait, app.healWaitOfs, app.pasteCount,
        app.dcounter_chk_flg, app.hinshi_hit_flg, app.nor_atk_all_flg, app.SkillHitNum,
        app.emy_maken_heel_damage, app.emy_maken_heel_damage_wait);
  // The flame shield's hit count belongs to the action, as its flag does: kept any longer, each
  // later hit on the shield would bring the burn cards of all the earlier ones again.
  Clear(app.furyoDamage, app.furyoEmyDamage, app.jyogaiDamage, app.powerZeroDamage,
        app.deck_add_damage_cnt, app.hihou_nuno_dam, app.okaesiShiledFlg, app.addYakedoFlg,
        app.addYakedoCnt, app.addYakedoMax, app.shiled_dam_num_tbl, app.shiled_dam_num_cnt);
  // The index rests at -1, because 0 would name a real entry.
  app.addYakedoIdx = -1;
  // This one is no reset: it copies the HP that battler 0 has at the start of the action.
  app.realTimeChr00Hp = app.btl_chr_hp_write[0];
}

void ResetActionEffects(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.poisonEfeReqFlg, app.noroiEfeReqFlg, app.mahiEfeReqFlg, app.rockEfeReqFlg,
        app.toushouEfeReqFlg, app.hirumiEfeReqFlg, app.fuuinEfeReqFlg, app.deathEfeReqFlg,
        app.deathEfeReqFlgShou, app.kasokuEfeReqFlg, app.chienEfeReqFlg, app.yakedoEfeReqFlg,
        app.bomEfeReqFlg, app.syuenEfeReqFlg, app.item_drop_efe_req_flg, app.item_steal_efe_req_flg,
        app.coinEfeFlg, app.coinEfeWait);
  // WaitAtMost measures its limits with efe_chk_cnt and mov_chk_cnt, so they have to start at 0. A
  // count left at 250 would let a wait limited to 301 give up after 51 frames.
  Clear(app.efe_chk_cnt, app.mov_chk_cnt, app.efe_req_wait_chk, app.btl_result_end_cnt,
        app.btl_result_end_cnt_set, app.btlCritiaclVibrationWait, game.shared_data.effect_data_num);
  Clear(game.now_act_ply_obj, game.now_tag_obj, game.del_motion_name, game.now_ply_motion_name,
        game.now_act_ply_scale, game.now_tag_pos, game.now_act_ply_pos);
  app.battle_efe_idx = -1;
  game.shared_data.one_draw_efe_idx.fill(-1);
}

void ResetActionSkills(GameLib& app) {
  // Clearing btl_act_end_kouka_chk arms the after-action effects again; StepAfterAction runs them
  // once while it is off.
  Clear(app.selUse, app.tap_key_select, app.isTapNearEmyAreaReset, app.non_act_flg,
        app.unableActFlg, app.isActOverEnd, app.btl_act_end_kouka_chk, app.phaActEndRetFlg,
        app.eventSkillSetFlg, app.isSkillActionMiss, app.isSelfButStatSet, app.turn_stat_up_flg);
  Clear(app.oneChkKoukaFlg, app.jakutenKouchokuFlg, app.hitogataShoukanMissFlg, app.randamuFlg,
        app.sennoFlg, app.isRandSkillAtari, app.hensinFlg, app.EmyDeathKasokuWait,
        app.use_skill_kill_flg, app.skill_change_flg, app.kabetomoFlg, app.minnaFlg,
        app.turn_ap_heel_flg, app.keep_power, app.skl_sokubaku_flg, app.skill_use_gold_num,
        app.healMana, app.steal_msg, app.steal_msg_idx, app.steal_msg_draw_idx, app.steal_msg_flg);
  app.steal_item_no.fill(-1);
}

// `AddOjyamaFlg` is not among them: obstacle cards come once in a battle.
void ResetActionCards(GameLib& app) {
  Clear(app.keep_cost, app.lack_cost, app.keep_send_card_cost, app.ply_card_jyogai_flg,
        app.jyogai_cancel_flg, app.deck_select_idx, app.deck_select_flg, app.bochi_select_flg,
        app.selectBochiCardIdx, app.tefuda_discard_num, app.tefuda_select_cnt,
        app.isActEndTefudaDelete, app.use_end_tefuda_flg, app.bochi_all_deck_flg);
  Clear(app.BochiReturnCardID, app.BochiReturnCardCnt, app.BochiReturnCardTefudaFlg,
        app.BochiReturnCardDeckFlg);
  Clear(app.isSkillDraw, app.isChainDraw, app.skill_draw_num, app.skillDrawFlg,
        app.hihou_zero_draw_flg);
  app.turnEndTefudaNum = -1;
  // Starts as true, since StartFixedAction requires it before it plays a waiting graveyard card.
  app.btl_bochi_hatudou_flg = true;
  // The second half of a double cast keeps the level and the power of the first.
  if (!std::exchange(app.isDoubleSkillFlg, false))
    Clear(app.tefudaLvKeep, app.keep_pow_sub_num, app.add_card_mode);
}

}  // namespace

void ResetTurnCardWork(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.oneTurnDrawCardValue, app.oneTurnUseCardValue, app.oneTurnJogaiValue,
        app.oneTurnJogaiValue2, app.turn_first_total, app.turn_draw_total, app.turn_use_card_num,
        app.turn_use_card_num2, app.turn_jyogai_card_num, app.turn_return_card_num,
        app.turn_relay_baton_cnt, app.tefuda_discard_total_cost, app.panic_cost_chk_cnt,
        app.btl_kouka_bochi_card, app.btl_kouka_bochi_card_num, app.btl_kouka_bochi_card_num2);
  // turn_tefuda_delete_flg limits the enemies' forced discard to once in a turn, so it belongs
  // here. In the action group it would let StepCommand discard two more cards after each card
  // played.
  Clear(app.doubleMagicFlg, app.cardKoukaMagicFlg, app.power_replace_flg, app.use_atk_card_flg,
        app.use_support_card_flg, app.isKoukaBochiManaUse, app.isTefudaZeroDrawUse,
        app.turn_tefuda_delete_flg, app.IsCostZeroUse, app.skill_skakusei_flg, app.use_skill_flara,
        app.use_skill_fire, app.use_skill_frame, app.use_skill_blaze, app.use_skill_awa_num);
  app.keep_deck_add_card_idx = app.keep_bochi_add_card_idx = -1;
}

// Must run once for each action. ResetActionCards uses up isDoubleSkillFlg, so a second call would
// clear the level and power that the first call had kept for the second cast.
void ResetActionWork(gameSystem& game) {
  auto& app = game.gameLibWork;
  ResetHandMotion(app);
  ResetActionDamage(app);
  ResetActionEffects(game);
  ResetActionSkills(app);
  ResetActionCards(app);
}

}  // namespace cathedrion
