/*
 * Drives a battle turn as a state machine over btl_pha, from the opening through turn start,
 * status check, drawing and command to the effects after an action and the commit of its damage. A
 * step returns early while something it waits for is running, and otherwise does its work and
 * names the next step. Some steps call the next one directly, so no frame is lost between them.
 * Because a step can be entered many times, work that must happen once is guarded by flags, which
 * the resets at the start of a turn or action, or the turn's end, switch back.
 */
#include "battle/flow/turn_steps.h"

#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/graveyard_triggers.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/command_step.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/status_check.h"
#include "battle/flow/status/turn_start.h"
#include "battle/flow/tickers.h"
#include "battle/flow/tutorial.h"
#include "battle/flow/waits.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/triggers/after_action.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "platform/input/keys.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// These limits are in frames. An effect or number that never reports its end holds the battle for
// no longer than this.
constexpr int kCounterEffectCap = 300;
constexpr int kCounterNumberCap = 200;
constexpr int kActionEffectCap = 301;
constexpr int kActionMoveCap = 321;

// Counts a frame of a wait that must not last for ever. True while it goes on.
bool WaitAtMost(bool busy, int16_t& waited, int cap) {
  // With a limit of 300, the first 300 calls return true and the next returns false although the
  // wait is still busy. The counter is not reset here; that is left to the steps and to
  // ResetActionWork.
  if (!busy || waited >= cap) return false;
  ++waited;
  return true;
}

// Both numbers are drawn even from an empty hand, so that what follows draws the same.
void DiscardTwoAtRandom(gameSystem& game) {
  for (int discard = 0; discard < 2; ++discard) {
    // Fetched anew for each discard, since the first one changes which slots are filled. A draw of
    // 12 with five cards held picks index 2.
    const std::vector<int> held = HeldSlots(game);
    const int pick = srnd(game);
    if (!held.empty()) BtlRanDeleteTefuda(game, held[pick % std::ssize(held)], false);
  }
  // Set even if the hand was empty, or StepCommand would come back here and draw new random
  // numbers each time.
  game.gameLibWork.turn_tefuda_delete_flg = true;
}

void StartFixedAction(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  // Marks a party card as in play, which makes the next BtlInitEveryTurn carry the turn on instead
  // of opening a new one.
  app.isBtlCardUse = !IsEnemy(game, actor);
  // The order sets the priority: the second half of a double cast comes before a waiting graveyard
  // card, and that before a random one.
  if (app.btl_chr_flg3[actor] & chr_flg3::kDoubleCastPending) {
    BtlDoubleMagicCardRequest(game);
  } else if (app.btl_bochi_hatudou_idx >= 1 && app.btl_bochi_hatudou_flg) {
    BtlBochiHatudouCardRequest(game);
  } else if (app.cardKoukaMagicFlg) {
    BtlBochiRandomCardRequest(game);
  } else {
    BtlSkillActionDataSet(game);
  }
}

void QueueCounterAttack(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  app.selectSkillIdx = app.count_atk_skl[actor];
  app.btl_damage_point = BtlBaceDamageGet(game, app.count_atk_chr[actor], actor, 0, false, false);
  if (app.btl_damage_point >= 1) {
    // The damage is requested as a negative amount, so 40 points go in as -40. The result is kept
    // as the damage point.
    app.btl_damage_point =
        BtlDamageReqCtrl_O(game, actor, -app.btl_damage_point, 0, damage_kind::kPlain, false, 0);
    ResetCombo(game);
  }
  // Set even if there was no damage to queue. StepCounterAttack would otherwise queue the counter
  // again on its next call instead of moving on to the commit.
  app.other_flg |= action_bit::kDamageShown;
}

void CountConsecutiveAction(GameLib& app, int actor) {
  int32_t& flags = app.btl_chr_flg2[actor];
  if (!(flags & chr_flg2::kActsAgain) || (flags & chr_flg2::kLimiterReleased) ||
      app.renzoku_koudou_cnt == 0)
    return;
  // With a count of 2, the first action leaves 1 and changes nothing else. The second leaves 0,
  // and the right to act again ends with it.
  if (--app.renzoku_koudou_cnt != 0) return;
  flags &= ~chr_flg2::kActsAgain;
  app.action_two_flg[actor] = false;
}

// True when they have started something that has to be shown first.
bool RunAfterActionEffects(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Set before anything is started: when this returns true, StepAfterAction comes back later and
  // must not run the effects a second time.
  app.btl_act_end_kouka_chk = true;
  CountConsecutiveAction(app, ActingBattler(game));
  app.paraDownVaule = 0;
  const bool started = BtlPhaActEndSkillKoukaChk(game, 0);
  if (app.isSBurstPlay) return false;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    // These knock-outs are made even if an effect has started, but they are passed over while a
    // burst is playing.
    if (app.btl_chr_flg2[battler] & chr_flg2::kFallsAfterAction)
      BtlDeathSet(game, battler, knock_out::kOrdinary);
  }
  return started && !app.bcombo_ply_flg2;
}

void ShowFinalCombo(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.skl_combo_draw_num != app.skl_combo_num) app.hitFadeTime = kComboFadeFrames;
  app.skl_combo_draw_num = app.skl_combo_draw_num_sub = app.skl_combo_num;
  // The best combo and the play counter rise on party turns alone, and only when the old best is
  // beaten: 12 after a best of 12 changes nothing.
  if (IsEnemy(game, ActingBattler(game)) || app.skl_combo_num <= app.skl_combo_draw_num_max) return;
  app.skl_combo_draw_num_max = app.skl_combo_num;
  Update_Counter(game, var::kPlayCounterC, app.skl_combo_num);
}

void FreezeStoppedModels(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    if (!(app.btl_chr_stat[battler] & ailment::kStopModel)) continue;
    // The bit is a request that is used up here, so the model's speed is set to 0 once and not on
    // each commit.
    app.btl_chr_stat[battler] &= ~ailment::kStopModel;
    SetModelSpeed(game, Btl74IdxGet(game, battler), 0);
  }
}

void RepayShields(gameSystem& game) {
  const auto& owed = game.gameLibWork.okaesiShiledNum;
  for (int battler : PartyBattlers(game)) {
    if (HasHp(game, battler) && owed[battler] >= 1) BtlShieldAdd(game, battler, owed[battler]);
  }
}

void HealFrontForKill(gameSystem& game) {
  constexpr int kHealWait = 15;
  auto& app = game.gameLibWork;
  // Goes back a step so that the heal is shown before the commit runs again. The flag that led
  // here is already used up, so the second commit does not heal once more.
  app.btl_pha = BattleStep::kAfterAction;
  if (const int front = FormationTopBattler(game); front != kNoBattler)
    BtlSkillHealSet(game, front, RowOf(app.selectSkillIdx).param1, kHealWait);
}

void StrengthenAfterSmallDraw(gameSystem& game) {
  const int most = HihouKoukaChk(game, relic::kStrengthOnSmallDraw);
  // The relic's value is the highest first draw that still counts: with a value of 4, a total of 4
  // gives strength and 5 does not.
  if (most <= 0 || game.gameLibWork.turn_first_total > most) return;
  RaiseParameter(game, ActingBattler(game), param_change::kStrengthUp, 1, kNumberLag);
  BtlHihouUseEffectReq(game, relic::kStrengthOnSmallDraw);
}

}  // namespace

void SnapshotHand(gameSystem& game) {
  game.gameLibWork.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  game.gameLibWork.tefuda_card_no_tbl = GetTefudaCardNo(game);
}

void PlaySceneOverBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = app.bk_gamPha = Phase::kField;
  app.not_flip_cnt = 1;
  game.shared_data.sys_window_flg &= ~sys_window::kBusy;
  key_buf_clear(game);
}

void StepStart(gameSystem& game) {
  constexpr int kAnnouncementFrames = 90;
  auto& app = game.gameLibWork;
  if ((app.btl_moji_flg & battle_message::kOpening) && !app.btl_retry_flg) return;
  if (app.btl_start_mov) {
    if (WaitAtGameSpeed(game, app.btl_start_mov_wait)) return;
    app.btl_start_mov = false;
    // Taken when the opening movement has run out, so the pose it ends in becomes the default
    // camera.
    game.def_cam_pos = game._cam;
    game.def_cam_rot = game._rot;
  }
  if (std::exchange(app.isStartRefSet, false))
    ShowMessage(game, u"反射が付与された", u"", kAnnouncementFrames);
  app.drawEmyNameTime = kEnemyNameFrames;
  app.btl_pha = BattleStep::kTurnStart;
}

void StepTurnStart(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.moji_time != 0 || app.isChrMove) return;
  BtlInitEveryTurn(game);
  // BtlInitEveryTurn reads this flag to tell a continued start from a new turn, so it may be used
  // up only after that call.
  if (std::exchange(app.isNonSkillDamageSet, false) && app.atc_end_idx == ActingBattler(game))
    app.isNonSkillDamageEnd = true;
  if (app.dam_req_idx_max_kp != 0) app.dam_req_idx_max = std::exchange(app.dam_req_idx_max_kp, 0);
  if (IsScenePending(game)) {
    app.isBtlBack = true;
    app.dungeonPha = LabyrinthStep::kEventOpen;
    return PlaySceneOverBattle(game);
  }
  app.btl_pha = BattleStep::kTurnBanner;
  StepTurnBanner(game);
}

void StepTurnBanner(gameSystem& game) {
  constexpr int kStartBannerFrames = 59;
  auto& app = game.gameLibWork;
  // The wait was chosen by BtlInitEveryTurn if a new turn began, depending on which side acted
  // before.
  if (Wait(app.actTurnWait)) return;
  // The request is used up on the first pass, which shows the banner and leaves. Later passes
  // count its frames down before the tutorial and the status check get their chance.
  if (std::exchange(app.isBtlStartEfeReq, false)) {
    ShowBanner(game, fx::kBattleStart);
    ++game.req_efe_idx2;
    app.btlStartEfeWait = kStartBannerFrames;
    return;
  }
  if (Wait(app.btlStartEfeWait) || OpenTurnTutorial(game)) return;
  BeginStatusCheck(game);
  StepStatusCheck(game);
}

void StepStatusCheck(gameSystem& game) {
  const auto& app = game.gameLibWork;
  BtlStatusChk(game);
  if (app.btlStatusChkPha == StatusCheckStage::kToCommand && app.btl_pha == BattleStep::kCommand)
    StepCommand(game);
}

void StepTurnStartHand(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Lets the hand be set up once in a turn; FinishTurn clears the flag. The starting deck and hand
  // have a flag of their own, which FinishTurn leaves set.
  if (app.isTefudaDraw) return;
  if (!app.isStartCardDateSet) KeepBtlStartDeckTefudaCard(game);
  app.isStartCardDateSet = app.isTefudaDraw = true;
  Clear(app.btlDrawCardReqMax, app.btl_keep_use_card_idx);
  app.btl_pha = BattleStep::kDrawWait;
  SnapshotHand(game);
  app.oldSelectSkillIdx = -1;
  if (app.use_migawari_card) {
    app.turnInitMsgFlg = true;
    BtlMigawariPlateDelete(game);
  }
  app.keep_tefuda_num = GetTefudaNum(game);
  app.keep_tefuda_total_cost = GetTefudaCostTotal(game, ActingBattler(game));
  StrengthenAfterSmallDraw(game);
  if (AimsBeforeCard(game)) TargetAreaEffectCtrl(game);
}

void StepDrawWait(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (WaitAtGameSpeed(game, app.commandWait) || IsBtlDrawCardAnimetion(game)) return;
  if (app.skill_syuuen_flg) {
    BtlKyouseiWinEfeSet(game);
  } else if (app.syuenEfeWait < 1) {
    // Reached when no forced win is waiting. A wait of 2 becomes 1 on one pass and 0 on the next,
    // and it is that pass to 0 which fells the enemies; the command step is not chosen while the
    // wait runs.
    app.btl_pha = BattleStep::kCommand;
  } else if (--app.syuenEfeWait == 0) {
    BtlKyouseiWinDeathSet(game);
  }
}

void StepCommand(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (Wait(app.command_ini_wait_time) || app.isInitKoukaWait > 0) return;
  if (app.isBombFlg && !IsBtlDrawCardAnimetion(game)) return BtlBombDamage(game);
  if (app.isChangeDouble && !app.isChrMove) {
    BtlChrChange(game, 0, row_rotation::kFrontToBack, false, false, false);
    app.isChangeDouble = false;
  }
  if (ChkBtlEmyTefudaDeleteFlg(game) && !app.turn_tefuda_delete_flg &&
      !IsBtlDrawCardAnimetion(game))
    DiscardTwoAtRandom(game);
  // Damage that comes from no skill skips the command and goes straight to the commit.
  if (app.isNonSkillDamageSet) {
    app.btl_pha = BattleStep::kDamageCommit;
    return;
  }

  const int actor = ActingBattler(game);
  // Cleared before the command is chosen, and set again by StartFixedAction for a party card. Left
  // over from an earlier card, it would make the next start look like a continued turn.
  app.isBtlCardUse = false;
  if (app.btl_chr_flg[actor] & chr_flg::kActionFixed) {
    StartFixedAction(game, actor);
  } else if (IsEnemy(game, actor)) {
    BtlEmyCommandCtrl(game);
  } else {
    BtlPlyCommandCtrl(game);
  }
}

void StepCounterAttack(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (WaitAtMost(!IsBtlEffectDrawEnd(game), app.efe_chk_cnt, kCounterEffectCap)) return;
  // The bit splits the step in two: the first pass queues the damage, and later ones wait for its
  // number to finish before committing it.
  if (!(app.other_flg & action_bit::kDamageShown)) return QueueCounterAttack(game);
  if (WaitAtMost(app.draw_dam_num_chk, app.mov_chk_cnt, kCounterNumberCap)) return;

  BtlDamageCommit(game, true);
  app.other_flg &= ~action_bit::kDamageShown;
  // If the action was already decided, the turn moves on to its end. Otherwise the status check
  // starts over, and the actor may still get its command.
  if (app.other_flg & action_bit::kDecided) {
    app.btl_pha = BattleStep::kAfterAction;
  } else {
    BeginStatusCheck(game);
  }
  if (!BtlDeathChgChart(game)) BtlShieldChart(game);
}

void StepAfterAction(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool effects_playing = !IsBtlEffectDrawEnd(game) || app.efe_req_wait_chk;
  if (WaitAtMost(effects_playing, app.efe_chk_cnt, kActionEffectCap)) return;
  // Effects that still count as playing here have used up their limit, so they are stopped by
  // force.
  if (effects_playing) StopAwaitedEffect(game);
  const bool moving = app.draw_dam_num_chk || app.isChrMove || IsBtlDrawCardAnimetion(game);
  if (WaitAtMost(moving && !app.isSBurstPlay, app.mov_chk_cnt, kActionMoveCap)) return;

  if (!app.isOuenMode && !app.btl_act_end_kouka_chk && RunAfterActionEffects(game)) return;
  // The effects may have chosen one of these steps themselves. Going on would overwrite that
  // choice, and the player would lose the discard or the draw.
  if (app.btl_pha == BattleStep::kDiscardChoice || app.btl_pha == BattleStep::kCardDraw) return;
  SnapshotHand(game);
  app.btl_pha = BattleStep::kDamageCommit;
}

void StepDamageCommit(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsBtlDrawCardAnimetion(game) || (app.isNonSkillDamageSet && app.draw_dam_num_chk)) return;
  BtlDamageCommit(game, false);
  ChangeAfterFall(game);
  // StepAfterAction may be entered again for a heal, and its waits then need their full limits.
  Clear(app.efe_chk_cnt, app.mov_chk_cnt);
  if (!app.bcombo_ply_flg2 && !app.isSBurstPlay) ShowFinalCombo(game);
  FreezeStoppedModels(game);
  if (std::exchange(app.okaesiShiledFlg, false)) RepayShields(game);
  if (std::exchange(app.emy_kill_heal_flg, false)) return HealFrontForKill(game);
  // If the step has become kAction by now, another action is under way, and this one must not be
  // closed over it.
  if (app.btl_pha == BattleStep::kAction) return;
  EndAction(game);
  BtlPhaEnd(game);
}

void StepEffectWait(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (game.req_efe_idx != 0) return;
  // Uses up the stored step and leaves the command step behind as the default for the next wait.
  app.btl_pha = std::exchange(app.next_btl_pha, BattleStep::kCommand);
  app.not_flip_cnt = 1;
}

}  // namespace cathedrion
