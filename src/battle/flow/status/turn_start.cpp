/*
 * Prepares the battle's shared work data each time a battler is about to act. BtlInitEveryTurn
 * decides whether the start carries on a fixed card, damage, a card in play or a combo, or opens a
 * new turn. Only a new turn raises the turn counters, drops the actor's shield and clears the
 * turn-long fields; the action-long fields are cleared in either case. The order matters, because
 * the decision reads flags and the previous actor's index that the later resets overwrite.
 */
#include "battle/flow/status/turn_start.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/work_reset.h"
#include "battle/skills/action/sequence.h"
#include "battle/stage/animation_requests.h"
#include "data/monster_tables.h"
#include "data/table_types.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/services/karma.h"
#include "platform/input/hard_keys.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kEnemyWaitAfterParty = 37;
constexpr int kEnemyWaitAfterEnemy = 60;
constexpr int kPartyWaitAfterEnemy = 30;
constexpr int kCommandPanelKeys = 10;
constexpr int kCommandPanelSlideFrames = 6;
constexpr int kComboFollowUpFrames = 30;
constexpr int kFirstChangeHeal = 2;

bool IsComboPlaying(const GameLib& app) { return app.bcombo_ply_flg2 || app.isSBurstPlay; }

// The battle's first turn counts as following the party.
bool FollowsParty(const GameLib& app) {
  // BeginNewTurn has raised the count before this is asked, so 1, not 0, means the first turn.
  // PassTurn stores the battler that acted last in atc_end_idx.
  return app.btl_all_trun == 1 || app.atc_end_idx < app.btl_ply_max;
}

void BeginEnemyTurn(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  BtlEmyTargetKindTurnChk(game, actor);
  if (!app.isActOver) {
    if (IsBtlEmyDeathCounterAdd(app.btl_emy_no[EnemyOf(game, actor)])) {
      for (int battler : EnemyBattlers(game)) {
        // The counter is indexed by enemy number, not by battler index, hence the conversion. It
        // grows on the turns of the monster that counts, not on those of the fallen ally.
        if (!HasHp(game, battler)) ++app.btl_chr_death_turn[EnemyOf(game, battler)];
      }
    }
    BtlShieldAdd(game, actor, karma_kouka_chk(game, karma::kEnemyShieldEachTurn));
  }
  app.actTurnWait = FollowsParty(app) ? kEnemyWaitAfterParty : kEnemyWaitAfterEnemy;
}

void CountPartyTurnForRelics(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kBorrowedMana, true) != 0)
    BtlHihouDataUpdate(game, relic::kBorrowedMana, app.btl_player_all_trun);
  // The relic's value is the limit of the count, and 0 means there is no effect. With a value of
  // 10, a count of 10 still passes the test and becomes 11; after that nothing more is counted
  // here.
  const int healing_turn = HihouKoukaChk(game, relic::kHealEveryTenTurns);
  if (healing_turn != 0 && app.hihou_kibou_cnt <= healing_turn)
    BtlHihouDataUpdate(game, relic::kHealEveryTenTurns, ++app.hihou_kibou_cnt);
}

void BeginPartyTurn(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  ++app.btl_player_all_trun;
  BtlPlyAnimationSet(game, actor, party_motion::kAction, 0, 0);
  // The battler's own turn count was raised just before, so 1 is its first turn of the battle.
  if (app.btl_chr_turn[actor] == 1 && app.btl_chr_pos[actor] == battle_row::kFront) {
    BtlShieldAdd(game, actor, HihouKoukaChk(game, relic::kFrontRowShield, true));
  }
  hard_key_init(game, kCommandPanelKeys, 2, 4, 0, 0);
  app.btl_menu_move_time = app.btl_menu_move_time2 = kCommandPanelSlideFrames;
  app.actTurnWait = FollowsParty(app) ? 0 : kPartyWaitAfterEnemy;
  CountPartyTurnForRelics(game);
  if (app.skill_beast_hozi_flg) app.btl_chr_flg3[actor] |= chr_flg3::kHealBlock;
}

void ResetTurnWork(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  // Takes the running total out and keeps the larger of the two: with 120 kept, a total of 90
  // leaves 120, while 150 replaces it. The running total restarts at 0 either way.
  app.btl_total_dam3 = std::max(app.btl_total_dam3, std::exchange(app.btl_total_dam2, 0));
  Clear(app.two_active_flg, app.two_active_flg_renzoku, app.isGyousiWaitZero, app.isRareDrop,
        app.isDonIatuChk, app.old_btl_tag_max, app.paraDownVaule, app.isActOverWaitAdd,
        app.isLostGold, app.turn_use_gold_num, app.keep_use_hp_num, app.turn_use_hp_flg,
        app.attack_poison_flg, app.tobaku_up_num, app.tobaku_hicchuu, app.isNonSkillDamageEnd,
        app.btl_chr_one_turn_damage);
  Clear(app.isSelfSokubakuSet, app.isSelfDokuSet, app.isSelfShield, app.isSelfDaturyokuSet,
        app.isSelfDonsokuSet);
  Clear(app.isBtlChangeUse, app.isChangeActive, app.turn_change_cnt, app.BtlChangeBackDamUpFlg,
        app.IsButtonChange, app.turn_chage_cost_zero_flg);
  // These start as true and have to be disproved during the turn. ShieldAtTurnEnd grants its relic
  // shield if IsTurnBtlDamageZero still holds at the end.
  app.isNonDamage = app.IsTurnBtlDamageZero = true;
  app.btlChangeHeal = kFirstChangeHeal;
  // The flag bars the relic from granting another turn, so it must outlive the extra turns of the
  // battler that used it. It is lifted when a different battler opens a turn.
  if (actor != app.hihou_carpet_tag_chr) app.hihou_carpet_flg = false;
  if (actor != app.hihou_mark_tag_chr) app.hihou_mark_flg = false;
  ResetTurnCardWork(game);
  BtlHihouaOffReset(game, relic_mark::kOffForTurn);
}

void BeginNewTurn(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  ++app.btl_all_trun;
  ++app.btl_chr_turn[actor];
  // The old shield has to go before the side's own start, which may grant a new one. In the other
  // order, the shields from relics and karma would be wiped at once.
  if (!(app.btl_chr_flg3[actor] & chr_flg3::kShieldKept)) app.btl_chr_shield[actor] = 0;
  if (IsEnemy(game, actor)) {
    BeginEnemyTurn(game, actor);
  } else {
    BeginPartyTurn(game, actor);
  }
  ResetTurnWork(game, actor);
}

void ResetCommandWork(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selBtl = app.selBtlBk = battle_command::kFirstHandSlot;
  Clear(game.efe_mov_chr_ofs_x, app.ret_btl_pha_idx, app.moji_time, app.counterDeathChrIdx,
        app.btl_moji_flg, app.other_flg, app.itemIdx, app.itemIdxSta, app.norAtkCount,
        app.btlWepChgReq, app.btlWepChgWait, app.lastDamageWait, app.selectSkillIdx,
        app.tefudaIdxKeep, app.tefudaReplaceKeep, app.turnInitMsgFlg, app.isTurnEnd);
}

void ResetComboWork(GameLib& app) {
  if (IsComboPlaying(app)) {
    app.BtlSkillActionDataSetFlg = false;
    // ResetCommandWork has zeroed moji_time earlier in the same start, so this must run after it
    // for the follow-up to get its frames. The early return also keeps the damage table and hit
    // counts that the running combo still needs.
    app.btlCountTime = app.moji_time = kComboFollowUpFrames;
    return;
  }
  Clear(app.dam_keep_tbl, app.over_kill_num, app.brakeChkEndDamIdx, app.skill_act_flg,
        app.skillCountDownDeathFlg, app.bcombo_num_idx, app.skl_combo_num_flg);
}

}  // namespace

void BtlInitEveryTurn(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  ResetCommandWork(game);
  // The cases are tried in order, and the last one alone counts as a new turn. A card played by
  // hand or a fixed action therefore leaves turn counts, shield and turn-long card totals as they
  // are.
  if ((app.btl_chr_flg[actor] & chr_flg::kActionFixed) || app.isNonSkillDamageSet ||
      app.isBtlCardUse) {
    // keep_act_chr_idx still names the previous actor here; it is overwritten further down. An
    // actor that simply goes on needs no check.
    if (app.keep_act_chr_idx != actor) BtlComboResetChk(game);
  } else if (IsComboPlaying(app) || app.nonDeathFlg[actor]) {
    // skl_combo_num_flg must be read before ResetComboWork, which clears it when no combo is
    // playing.
    if (!app.skl_combo_num_flg && !app.daishouFastTurnFlg) ResetCombo(game);
  } else {
    BeginNewTurn(game, actor);
  }

  BtlChrOtherFlgChk(game, actor);
  app.keep_act_chr_idx = actor;
  app.keepLivingChrValue = BtlLivingCountGet(game, living::kMembers);
  ResetComboWork(app);
  ResetActionWork(game);
  app.btl_chr_flg[actor] &= ~chr_flg::kTurnGuard;
  if (!IsEnemy(game, actor) && AimsBeforeCard(game)) {
    TargetAreaEfectRset(game, battle_side::kEnemies);
    app.area_check = app.precedingSelectTarget;
  }
  BtlEffectWaitClear(game);
}

void ResetCombo(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.skl_combo_num, app.skl_combo_draw_num, app.skl_combo_draw_num_sub);
}

void BtlComboResetChk(gameSystem& game) {
  // Sides are compared, not battlers: one party member following another keeps the combo.
  if (IsEnemy(game, ActingBattler(game)) != IsEnemy(game, game.gameLibWork.act_chr_idx))
    ResetCombo(game);
}

void BtlChrOtherFlgChk(gameSystem& game, int battler) {
  static constexpr std::array<TimedStatus, 7> kEndAtTurnStart{{
      {status_word::kFlg3, chr_flg3::kFriendship, status_counter::kFriendship},
      {status_word::kFlg2, chr_flg2::kHitsWholeSide, status_counter::kHitsWholeSide},
      {status_word::kFlg2, chr_flg2::kDelaysTargets, status_counter::kDelaysTargets},
      {status_word::kFlg2, chr_flg2::kCastTwiceAndExile, status_counter::kCastTwiceAndExile},
      {status_word::kFlg3, chr_flg3::kCardReturnsToDeck, status_counter::kCardReturnsToDeck},
      {status_word::kFlg2, chr_flg2::kNextAttackUp, status_counter::kNextAttackUp},
      {status_word::kFlg2, chr_flg2::kSpearCastTwice, status_counter::kSpearCastTwice},
  }};
  // The flag is used up, so it spares the statuses for a single start. A new turn has already
  // cleared it in ResetTurnWork, and the statuses then age regardless of it.
  if (!std::exchange(game.gameLibWork.IsButtonChange, false))
    AgeStatuses(game, battler, kEndAtTurnStart);
}

bool IsBtlEmyDeathCounterAdd(int monster) { return IsListed(GDAT::mon_no_tbl, monster); }

void BtlHihouaOffReset(gameSystem& game, int state) {
  auto& owned = game.hihouListData;
  for (int i = 0; i < owned.length; ++i) {
    if (owned.shop_item_list[i] != state) continue;
    // The list entry is addressed by position, but the script variable by relic number. If
    // position 2 holds relic 5, entry 2 becomes 1 and the variable at kRunRelicStates + 5 becomes
    // 0.
    owned.shop_item_list[i] = 1;
    game.gameLibWork.scr_hensu[var::kRunRelicStates + owned.have_item_list[i]] = 0;
  }
}

}  // namespace cathedrion
