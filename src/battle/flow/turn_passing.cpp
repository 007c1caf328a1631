/*
 * Settles what follows an action and returns the battle to the turn start step. FollowAction looks
 * in turn for an uncounted follow-up, a second action, a repeated cast and a waiting graveyard
 * card, and closes the turn if none of them comes and the actor is done. PassTurn then uses the
 * result to count extra actions and to update the action queue. Much of the control runs through
 * flags that are used up when read, so the order of the checks is part of the logic.
 */
#include "battle/flow/turn_passing.h"

#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/enemy/events.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The two answers are independent. When a second action has just been spent, FollowAction can
// report a finished turn and an extra action together, and CountExtraAction needs the latter to
// switch its flag back.
struct Passing {
  bool turn_over = false;
  bool extra_action = false;
};

bool HasSecondAction(gameSystem& game, int actor) {
  const auto& app = game.gameLibWork;
  return (app.btl_chr_flg2[actor] & chr_flg2::kActsAgain) || app.two_active_flg ||
         (IsEnemy(game, actor) && BtlHitogataHaichiChk(game, doll::kHastensEnemies) != kNoBattler);
}

void ActAgainAtOnce(gameSystem& game, int actor) {
  BtlNextTernInit(game);
  game.gameLibWork.other_flg &= ~action_bit::kSkillAnnounced;
  PlayEffectOn(game, fx::kActAgain, actor);
}

void ContinueUncounted(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  app.btl_chr_flg[actor] &= ~chr_flg::kActionFixed;
  app.isJakutenTuigekiDamDown = app.two_active_flg_renzoku = false;
  // The planned follow-up becomes the running one. FollowAction recognises it by this flag after
  // the next action.
  app.isTuigekiRunning = std::exchange(app.isNorAtkTuigeki, false);
  app.daishouFastTurnFlg = true;
  // Makes up for BeginNewTurn, which raises the count again when the battler restarts, so the
  // follow-up does not add to its turns.
  --app.btl_chr_turn[actor];
  ActAgainAtOnce(game, actor);
}

bool GrantSecondAction(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  const bool due =
      HasSecondAction(game, actor) || (IsEnemy(game, actor) && !app.fast_emy_act_two_flg &&
                                       HihouKoukaChk(game, relic::kFirstActorsActTwice, true) != 0);
  // action_two_flg is on while the battler spends its second action, which keeps that action from
  // granting a third.
  if (!due || app.action_two_flg[actor] || (app.btl_chr_stat[actor] & ailment::kNoSecondAction))
    return false;
  if (RowOf(app.btl_chr_skill[actor]).effect_a == effect::kAnnouncedSkill)
    app.btl_chr_flg[actor] &= ~chr_flg::kActionFixed;
  // two_active_flg is used up here, so HasSecondAction may no longer hold after the second action.
  // The end flag tells CountExtraAction to switch action_two_flg off then.
  if (std::exchange(app.two_active_flg, false)) app.two_active_end_flg = true;
  app.fast_emy_act_two_flg = true;
  ActAgainAtOnce(game, actor);
  return true;
}

// Fixes the actor's next card, aimed at an area unless its enemy has gone.
void FixNextCard(gameSystem& game, int actor, int card, int area) {
  auto& app = game.gameLibWork;
  app.btl_chr_flg[actor] |= chr_flg::kActionFixed;
  app.btl_chr_skill[actor] = card;
  // The area is a place on the field, so a battler picked instead has to be turned into its area
  // first.
  if (BtlEmyAreaIdxGet(game, area) < 0)
    area = app.btl_chr_area[BtlRandomTargetGet(game, battle_side::kEnemies, retarget::kFirst)];
  app.btl_chr_skill_tag[actor] = area;
}

bool CastAgain(gameSystem& game, int actor) {
  constexpr int kRecastWait = 20;
  auto& app = game.gameLibWork;
  // Cleared before the targets are looked up, so a repeat that finds none is given up rather than
  // tried again. FollowAction then goes on to its closing part.
  app.doubleMagicFlg = false;
  BtlTargetSetRange(game, app.area_check, skillTargetGet(game, app.btl_chr_skill[actor], actor),
                    false);
  if (app.tag_set_idx_max == 0) return false;
  app.repeat_flg = true;
  BtlNextTernInit(game);
  FixNextCard(game, actor, app.doubleMagicIdx, app.doubleMagicTargetIdx);
  app.isJakutenTuigekiDamDown = false;
  app.command_ini_wait_time = kRecastWait;
  PlayEffectOn(game, fx::kActAgain, actor);
  return true;
}

void RideCarpet(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kPartyActsTwice) == 0 || app.hihou_carpet_flg) return;
  // Starting from 2, the first turn end leaves 1 and grants another turn. The next leaves 0,
  // grants none, refills the count and sets the flag that bars the relic until another battler
  // opens a turn.
  app.hihou_act_two_flg = --app.hihou_act_two_cnt != 0;
  if (app.hihou_act_two_flg) return BtlHihouUseEffectReq(game, relic::kPartyActsTwice);
  app.hihou_act_two_cnt = kCarpetTurns;
  app.hihou_carpet_tag_chr = actor;
  app.hihou_carpet_flg = true;
}

void GrantRelicTurns(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  RideCarpet(game, actor);
  const int unspent = HihouKoukaChk(game, relic::kExtraTurnForMana);
  // The relic's value is the mana that must be left over: with a value of 3, a battler holding 3
  // qualifies and one holding 2 does not. A turn already granted by the carpet is not doubled up.
  if (unspent != 0 && !app.hihou_act_two_flg && !app.hihou_mark_flg &&
      app.btl_ply_mana[actor] >= unspent) {
    app.hihou_act_two_flg = app.hihou_act_two_mana_one_flg = app.hihou_mark_flg = true;
    app.hihou_mark_tag_chr = actor;
    BtlHihouUseEffectReq(game, relic::kExtraTurnForMana);
  }
  if (!app.fast_chr_act_two_flg && HihouKoukaChk(game, relic::kFirstActorsActTwice, true) != 0)
    app.hihou_act_two_flg = app.fast_chr_act_two_flg = true;
}

void SettleManaRelics(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kCarryOverMana) != 0)
    app.btl_motikosi_mana = app.btl_ply_mana[actor];
  const int last_early_turn = HihouKoukaChk(game, relic::kBorrowedMana);
  // Acts on a single party turn: with a value of 3, when the third counted one ends. The mana of
  // each member with HP is reset, not just the actor's.
  if (last_early_turn == 0 || last_early_turn != app.btl_player_all_trun) return;
  for (int battler : PartyBattlers(game)) {
    if (HasHp(game, battler)) BtlManaReset(game, battler, false);
  }
}

void ShieldAtTurnEnd(gameSystem& game, int actor) {
  const auto& app = game.gameLibWork;
  if (IsEnemy(game, actor)) {
    if (HasMonsterTrait(game, actor, monster_trait::kShieldEachTurn)) {
      BtlShieldAdd(game, actor,
                   app.monster_dat_tbl[EnemyOf(game, actor)][monster_column::kDefence]);
    }
  } else if (app.IsTurnBtlDamageZero) {
    // The shield goes to the forward member, whoever ended the turn.
    BtlShieldAdd(game, GetBtlForwardChrIdx(game),
                 HihouKoukaChk(game, relic::kShieldAfterPeacefulTurn, true));
  }
}

void FinishTurn(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  BtlTurnEndStatCounterUpdate(game, actor);
  if (!IsEnemy(game, actor)) {
    // Must come before the end time is set below, because a granted turn raises hihou_act_two_flg
    // and so leaves the actor's time alone. turn_skip_flg is read by both steps and cleared after
    // them.
    if (!app.turn_skip_flg) GrantRelicTurns(game, actor);
    SettleManaRelics(game, actor);
    StopPartyMotion(game, actor, party_motion::kAction);
  }
  if (!app.turn_skip_flg && !app.hihou_act_two_flg) BtlActEndTimeSet(game, actor, true);

  int32_t& flags = app.btl_chr_flg[actor];
  flags &= ~chr_flg::kActionFixed;
  // Reads the announcement bit before the next line clears it.
  if (app.other_flg & action_bit::kSkillAnnounced) flags &= ~chr_flg::kAnnouncing;
  app.other_flg &= ~action_bit::kSkillAnnounced;
  Clear(app.isTurnEnd, app.isTefudaDraw, app.turn_skip_flg, app.isNonSkillDamageSet);
  if (std::exchange(app.nonDeathFlg[actor], false)) flags &= ~chr_flg::kComesBack;

  if (std::exchange(app.end_kasoku_flg, false)) {
    Hasten(game, actor, std::exchange(app.end_kasoku_num, 0), true);
    RequestEffectOn(game, fx::kAwaitedHaste, actor, 0, !app.kasokuEfeReqFlg);
  }
  if (app.hihou_act_two_flg) PlayEffectOn(game, fx::kActAgain, actor);
  ShieldAtTurnEnd(game, actor);
}

Passing FollowAction(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  // A follow-up is one more action: what it does grants no other, or an enemy that planned its
  // bite again would go on biting and never pass the turn.
  if (std::exchange(app.isTuigekiRunning, false) && std::exchange(app.isNorAtkTuigeki, false))
    app.two_active_flg_renzoku = false;
  // Worked out before GrantSecondAction, which uses up two_active_flg. Asked afterwards, the same
  // action would no longer count as extra.
  const bool extra =
      !app.isJakutenTuigekiAll && HasSecondAction(game, actor) && !app.two_active_flg_renzoku;
  if (app.two_active_flg_renzoku) {
    ContinueUncounted(game, actor);
    return {};
  }
  if (GrantSecondAction(game, actor)) return {.extra_action = extra};
  if (app.skill_act_flg ||
      !(app.btl_chr_flg[actor] & (chr_flg::kActionFixed | chr_flg::kFixedByEffect))) {
    if (app.doubleMagicFlg) {
      if (CastAgain(game, actor)) return {.extra_action = true};
    } else if (app.btl_bochi_hatudou_idx >= 1) {
      FixNextCard(game, actor, app.btl_bochi_hatudou_card[0], app.btl_cash_area_idx);
      return {.extra_action = extra};
    }
  }

  Clear(app.repeat_flg, app.isOuenEnd, app.daishouFastTurnFlg);
  BtlNextTernInit(game);
  // A battler that IsBtlPlayer accepts stays in its turn card after card until isTurnEnd is set.
  // For any other, the turn ends with this action.
  const bool turn_over = !IsBtlPlayer(game, actor) || app.isTurnEnd;
  if (turn_over) FinishTurn(game, actor);
  return {turn_over, extra};
}

void CountExtraAction(GameLib& app, int actor, bool extra) {
  if (!extra) {
    if (std::exchange(app.two_active_end_flg, false)) app.action_two_flg[actor] = false;
  } else if (app.renzoku_koudou_cnt == 0) {
    // Switches on after the action that earned a second one, and off after that second one has
    // been spent. GrantSecondAction thus refuses a third action but is open again on the next
    // turn.
    app.action_two_flg[actor] = !app.action_two_flg[actor];
  } else if (app.btl_chr_flg2[actor] & chr_flg2::kLimiterReleased) {
    // With the limiter released, the count goes down here; otherwise CountConsecutiveAction lowers
    // it, so no action is counted twice.
    --app.renzoku_koudou_cnt;
  }
}

}  // namespace

void PassTurn(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  app.moji_time = 0;
  app.atc_end_idx = actor;
  app.btl_pha = BattleStep::kTurnStart;

  const bool decided = app.other_flg & action_bit::kDecided;
  // A fixed action that can still be carried out is left waiting: no follow-up is sought, and the
  // chosen command is kept unless the action was already decided.
  const bool action_pending = (app.btl_chr_flg[actor] & chr_flg::kActionFixed) && !app.unableActFlg;
  Passing passing{.turn_over = decided};
  if (!decided && !action_pending) {
    passing = FollowAction(game, actor);
    if (IsEnemy(game, actor)) BtlEmyKeepActionSet(game, actor);
  }
  if (decided || !action_pending) BtlChrCommandKeepReset(game);
  app.other_flg &= ~action_bit::kDecided;
  CountExtraAction(app, actor, passing.extra_action);

  // FinishTurn switches nonDeathFlg off, but a decided action does not pass through it. The flag
  // can then still be on, and the order table is not rebuilt below.
  if (passing.turn_over) app.act_chr_flg = app.nonDeathFlg[actor];
  app.selectSkillIdx = 0;
  BtlActQueCtrl(game, passing.turn_over, false);
  if (!app.nonDeathFlg[actor]) BtlActOrderTblSet(game);
  RearmEnemyEvents(game);
}

}  // namespace cathedrion
