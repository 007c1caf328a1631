/*
 * Runs the battle as a state machine: each frame handles input, runs the one step stored in
 * `btl_pha`, then moves the models and counts the tickers down. Input comes before the step, so a
 * step that it stores runs in the same frame, while a step stored by another step waits for the
 * next. Steps with stages of their own are entered through `EndAction` and `BeginStatusCheck`,
 * which reset the stage along with the step. The forced win, the saving of hit points and the test
 * for a beaten party also live here.
 */
#include "battle/flow/state_machine.h"

#include <algorithm>

#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/discard_choice.h"
#include "battle/cards/use/targeting.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/closing_steps.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tickers.h"
#include "battle/flow/turn_steps.h"
#include "battle/flow/tutorial.h"
#include "battle/flow/waits.h"
#include "battle/hud/status_list.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/drain.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/action/sequence.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/object_requests.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/run/sheep_cards.h"
#include "platform/device/sharing.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

// Ends auto battle on a select press, on the key tested below or on a non-zero
// `battle_auto_cancel`. The guards come first, so a `battle_auto_cancel` raised while one of them
// holds is not cleared here and can still take effect on a later frame.
void CancelAutoBattleOnKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.btl_auto_flg_keep || !app.battle_flg || app.battle_end_flg) return;
  // While a message awaits a tap or the end of the action is held, a press must not switch auto
  // battle off.
  if ((app.btl_moji_flg & battle_message::kAwaitsTap) || app.btlPhaEndChk == ActionEndStage::kHeld)
    return;
  if (!OnSelect(game) && !(app.joyOldOffTrg & _KEY_DIR_25) && game.battle_auto_cancel == 0) return;
  // During the end of an action, steal messages that are still to be drawn hold the cancel back
  // while `moji_time` runs.
  if (app.btl_pha == BattleStep::kActionEnd && app.moji_time != 0 &&
      app.steal_msg_idx != app.steal_msg_draw_idx)
    return;
  PlayDecideSound(game);
  Clear(game.battle_auto_cancel, app.btl_auto_flg_keep);
}

void SlideHandCards(GameLib& app) {
  for (int slot = 0; slot < kHandSlots; ++slot) {
    auto& frames = app.btl_ply_card_move_time[slot];
    // The order of the tests matters. A card still being drawn does not use up its slide time, and
    // the flag falls only on the frame in which the count runs out: with 1 frame left, `Wait`
    // brings it to 0 and `kSliding` is cleared.
    if (app.btl_ply_card_draw_time[slot] == 0 && Wait(frames) && frames == 0)
      app.tefuda_card_flg[slot] &= ~card_flg::kSliding;
  }
}

void TakeHandInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isBtlCardSelectPha) BtlPlyCardUseCtrl(game);
  // Cards slide only in a party battler's turn, and not while one is being dragged.
  if (IsBtlPlayer(game, ActingBattler(game)) && !app.IsBtlTefudaDrag) SlideHandCards(app);
  // Read after `BtlPlyCardUseCtrl`, so a change that it makes to the mode counts in this same
  // frame.
  if (app.isTargetSelectionMode) {
    TargetAreaEffectCtrl(game);
    BtlTargetSelectionCtrl(game);
  }
}

void RunBattleStep(gameSystem& game) {
  // `btl_pha` is read once, so exactly one step runs in a frame even when that step stores
  // another.
  switch (game.gameLibWork.btl_pha) {
    case BattleStep::kStart: return StepStart(game);
    case BattleStep::kTurnStart: return StepTurnStart(game);
    case BattleStep::kCommand: return StepCommand(game);
    case BattleStep::kChart: return BtlChartCtrl(game, false);
    case BattleStep::kAction: return BtlActionCtrl(game);
    case BattleStep::kActionEnd: return BtlPhaEnd(game);
    case BattleStep::kAllyTarget: return BtlChrSelectCtrl(game);
    case BattleStep::kEnemyTarget: return BtlEmySelectCtrl(game);
    case BattleStep::kQueuedCards: return BtlSelectItemAndSkillCtrl(game);
    case BattleStep::kDrawWait: return StepDrawWait(game);
    case BattleStep::kCounterAttack: return StepCounterAttack(game);
    case BattleStep::kStatusCheck: return StepStatusCheck(game);
    case BattleStep::kRewardSetUp: return BtlPhaHousyuuInit(game);
    case BattleStep::kDefeat: return StepDefeat(game);
    case BattleStep::kTurnBanner: return StepTurnBanner(game);
    case BattleStep::kAfterAction: return StepAfterAction(game);
    case BattleStep::kDamageCommit: return StepDamageCommit(game);
    case BattleStep::kRewardPick: return BtlPhaHousyuuCtrl(game);
    case BattleStep::kChestDissolve: return StepChestDissolve(game);
    case BattleStep::kWinEffectWait: return StepWinEffectWait(game);
    case BattleStep::kNextFloorCamera: return StepNextFloorCamera(game);
    case BattleStep::kNextFloorLoad: return StepNextFloorLoad(game);
    case BattleStep::kNextFloorWalk: return StepNextFloorWalk(game);
    case BattleStep::kGraveyardSkillList: return SkillBochiCtrl(game);
    case BattleStep::kDiscardChoice: return BtlPlyTefudaCardDeleteCtrl(game);
    case BattleStep::kCardChoice: return BtlCardSelectCtrl(game);
    case BattleStep::kDeckSkillList:
    case BattleStep::kDeckViewer:
    case BattleStep::kGraveyardViewer: return BtlDeckCtrl(game);
    case BattleStep::kStatusList: return BtlLiveraCtrl(game);
    case BattleStep::kSheepCardDialog: return SheepCardDialogCtrl(game);
    case BattleStep::kCardDraw: return BtlDrawCardCtrl(game);
    case BattleStep::kReshuffle: return BtlBochiResetCtrl(game);
    case BattleStep::kTurnStartHand: return StepTurnStartHand(game);
    case BattleStep::kKeyGuide: return BtlKeySetCtrl(game);
    case BattleStep::kEffectWait: return StepEffectWait(game);
    case BattleStep::kWinEnd: return StepWinEnd(game);
    case BattleStep::kWinHandOver: return StepWinHandOver(game);
    case BattleStep::kRelicPick: return BtlHihouCtrl(game);
    // These two have no work of their own here. Models and tickers go on, and the battle stays in
    // the step until other code stores a new one.
    case BattleStep::kTimedWait:
    case BattleStep::kFormationChange: return;
  }
}

void MoveModels(gameSystem& game) {
  // Cleared before the requests are checked, so a value left from the last frame does not carry
  // over into this one.
  game.gameLibWork.isChrMove = false;
  BtlObjColorChangeReqChk(game);
  BtlObjAlphaChangeReqChk(game);
  BtlObjDestroyReqChk(game);
  BtlObjPositionChgReqChk(game);
  BtlObjRotationChgReqChk(game);
  BtlObjScaleChgReqChk(game);
  BtlObjAnimationReqChk(game);
  BtlObjAnimationStopReqChk(game);
}

void RunTickers(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlDrawCardAnimetion(game);
  BtlMessageCtrl(game);
  BtlTimeCtrl(game);
  BtlCritiaclVibrationCtrl(game);
  BtlComboDrawControl(game);
  efe_control(game);
  AddAnimationCtrl(game);
  // Called only to count down; whether the time is up is not asked here.
  Wait(app.drawEmyNameTime);
  Wait(app.isInitKoukaWait);
  // The end of every action waits for the order bar's icons to settle, so they slide in a
  // short-cut battle as well, or that battle would stand still for good.
  if (app.gamPha != Phase::kBattleEndInit && !app.btlWinFlg) BtlActIcomMoveTimeCtrl(game);
}

// Moves the shown gold towards the real amount by a fiftieth of the gap plus one. With 100 shown
// and 600 owned the step is 500 / 50 + 1 = 11, so 111 is shown next. The extra one keeps gaps
// below 50 moving, since their division gives 0, and a gap of 1 closes exactly without
// overshooting. A falling amount works the same way with -1.
void RollShownGold(GameLib& app) {
  const int shown = sint_get(app.scr_hensu, var::kRunStartGold);
  const int gap = sint_get(app.scr_hensu, var::kGold) - shown;
  if (gap != 0) sint_set(app.scr_hensu, var::kRunStartGold, shown + gap / 50 + (gap > 0 ? 1 : -1));
}

// Shared by the ally and enemy choices, which differ only in the variable that holds the area. The
// command is stored before `EndAction`, so it is complete by the time the end of the action runs.
void KeepTargetedCommand(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  TargetAreaEfectInvalid(game);
  app.sftKeyChg = soft_key_label::kEmpty;
  app.btl_keep_sp = app.btl_chr_sp_write[actor];
  app.btl_keep_bp = app.btl_chr_bp_write[actor];
  BtlChrCommandKeep(game, actor, app.selBtl, app.btl_chr_skill[actor], area);
  app.btl_chr_skill_tag[actor] = area;
  EndAction(game);
}

// Both halves of the forced win test this, because the battle may have moved on between them. It
// is refused during the end of an action, queued cards and the status check, and when no enemy is
// alive.
bool CanForceWin(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return !app.btl_start_mov && !app.btlWinFlg && BtlLivingCountGet(game, living::kEnemySide) > 0 &&
         app.btl_pha != BattleStep::kActionEnd && app.btl_pha != BattleStep::kQueuedCards &&
         app.btl_pha != BattleStep::kStatusCheck;
}

}  // namespace

void btl_main_ctrl(gameSystem& game) {
  CancelAutoBattleOnKey(game);
  TakeHandInput(game);
  RunBattleStep(game);
  MoveModels(game);
  RunTickers(game);
  game.gameLibWork.shareMenuFlag = false;
  share_update(game);
  RollShownGold(game.gameLibWork);
}

void BtlActionCtrl(gameSystem& game) {
  // The step is tested here too, so a call from outside `kAction` does nothing.
  if (game.gameLibWork.btl_pha != BattleStep::kAction) return;
  switch (game.gameLibWork.btlAction) {
    case battle_action::kPartyAttack:
    case battle_action::kEnemyAttack: return BtlActionNorAttack(game);
    case battle_action::kEscape: return BtlActionEscapeEmy(game);
    case battle_action::kDrain: return BtlActionDrain(game);
    // Every value of `btlAction` other than the four above runs as a skill.
    default: return BtlActionSkill(game);
  }
}

void BtlChrSelectCtrl(gameSystem& game) { KeepTargetedCommand(game, game.gameLibWork.area_check); }

void BtlEmySelectCtrl(gameSystem& game) {
  KeepTargetedCommand(game, game.gameLibWork.btl_cash_area_idx);
}

void BtlSelectItemAndSkillCtrl(gameSystem& game) { BtlKeepUseCardCtrl(game); }

void BtlHihouCtrl(gameSystem& game) { DungeonHihouCtrl(game); }

void BtlKyouseiWinEfeSet(gameSystem& game) {
  constexpr int kFramesUntilTheFall = 60;
  auto& app = game.gameLibWork;
  if (!CanForceWin(game)) return;
  const auto enemies = EnemyBattlers(game);
  // The result is dereferenced without a test for the end, so this relies on `CanForceWin` having
  // found a living enemy.
  const int first =
      *std::ranges::find_if(enemies, [&](int battler) { return HasHp(game, battler); });
  // Placed by its area, and negative so that it plays only once in a turn.
  PlayEffectOn(game, -fx::kBellOfTheEnd, first);
  // The flag and the wait of 60 frames leave the knock-out for later, so the effect is seen before
  // the enemies fall.
  app.syuenEfeReqFlg = true;
  app.skill_syuuen_flg = false;
  app.syuenEfeWait = kFramesUntilTheFall;
}

void BtlKyouseiWinDeathSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!CanForceWin(game)) return;
  for (int battler : EnemyBattlers(game)) {
    // Enemies already down are passed over, so they are not knocked out a second time.
    if (HasHp(game, battler)) BtlDeathSet(game, battler, knock_out::kOrdinary);
  }
  // Running times and the message are dropped along with the change of step, so nothing from the
  // interrupted step lingers into the end of the action.
  Clear(app.btlCountTime, app.moji_time, app.startBtlCountTime);
  EndAction(game);
  BtlMessageClear(game);
}

void BtlChrHpHensuuKousin(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler = 0; battler < leader_num_get(game); ++battler) {
    const int character = GetCharaID(game, battler);
    // `character` is used as an offset into the save variables, so an empty or out-of-range place
    // must be skipped or it would write over other variables.
    if (character < 0 || character >= kMemberPlaces) continue;
    // The loss is saved, not the battle's own value, because the maximum in battle can differ from
    // the character's. With 90 of 120 left in battle and a maximum of 100 outside, the loss is 30
    // and 70 is stored.
    const int lost = app.btl_chr_hp_max[battler] - app.btl_chr_hp[battler];
    sint_set2(app.scr_hensu, var::kHpLow + character, var::kHpHigh + character,
              GetCharaMaxHP(game, character) - lost);
  }
}

// Only members with hit points count, so one who is both fallen and petrified is not added twice
// to the sum in `IsPartyWipedOut`.
int BtlPlyStatusRockCountGet(gameSystem& game) {
  return std::ranges::count_if(PartyBattlers(game), [&](int battler) {
    return HasHp(game, battler) && (game.gameLibWork.btl_chr_stat[battler] & ailment::kPetrified);
  });
}

int BtlPlyLivingHitogataGet(gameSystem& game) {
  return BtlLivingCountGet(game, living::kPartyDolls);
}

// A doll that stands in a party slot fills it, so that slot no longer counts as down; the sum
// reaches the slots once no member stands unpetrified.
bool IsPartyWipedOut(gameSystem& game) {
  // With four slots, one member fallen, two petrified and one doll standing, the sum is 1 + 2 + 1
  // = 4 and the party is beaten. If one of the petrified recovers, the sum is 3 and the battle
  // goes on.
  const auto& app = game.gameLibWork;
  return app.btl_ply_death + BtlPlyStatusRockCountGet(game) + BtlPlyLivingHitogataGet(game) >=
         app.btl_ply_max;
}

// Step and stage must change together: with the step alone, the end of the action would pick up at
// whatever stage the last one left. A call during `kActionEnd` starts it over.
void EndAction(gameSystem& game) {
  game.gameLibWork.btl_pha = BattleStep::kActionEnd;
  game.gameLibWork.btlPhaEndChk = ActionEndStage::kReset;
}

void BeginStatusCheck(gameSystem& game) {
  game.gameLibWork.btl_pha = BattleStep::kStatusCheck;
  game.gameLibWork.btlStatusChkPha = StatusCheckStage::kStart;
}

}  // namespace cathedrion
