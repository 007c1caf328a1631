/*
 * Carries the acting battler from the start of its turn to the point where it may choose a command
 * or loses the turn, by way of heals, damage, timed statuses and the test whether it can act.
 * BtlStatusChk runs stages until one has to wait for a later frame; the current stage is kept in
 * btlStatusChkPha, so the next call resumes there, and a fresh check begins from kStart. The heal
 * and damage stages queue their events as a Batch, mark it in other_flg, wait until it has been
 * drawn and then commit it. The outcome is left in btl_pha, the battle step that follows, and in
 * unableActFlg, which is set when the action is lost.
 */
#include "battle/flow/status/status_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/turn_start.h"
#include "battle/flow/tutorial.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/object_requests.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "script/messages/names.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kAnnouncementFrames = 50;
constexpr int kLostTurnFrames = 24;
constexpr int kRestFrames = 60;
constexpr int kCommandFrames = 30;
// Frames before the first event of a batch. Further events are spaced by kEventStagger, so the
// third heal starts at 12 + 2 * kEventStagger.
constexpr int kFirstHealWait = 12;
constexpr int kFirstDamageWait = 6;

// The bit is tested first, so the skill row is looked up just for a battler whose action is
// already fixed; otherwise btl_chr_skill need not hold a usable skill.
bool HasSkillToAnnounce(gameSystem& game, int actor) {
  const auto& app = game.gameLibWork;
  return (app.btl_chr_flg[actor] & chr_flg::kActionFixed) &&
         RowOf(app.btl_chr_skill[actor]).effect_a == effect::kAnnouncedSkill;
}

// The last assignment wins: kTimeLimit is the default, kSkipped replaces it when statuses must not
// act now, and kAnnounceSkill replaces either of them.
void ChooseStatusStages(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  app.statMsgClearFlg = true;
  app.btlStatusChkPha = StatusCheckStage::kTimeLimit;
  if (!IsBtlStatusChk(game)) {
    // Cleared after IsBtlStatusChk has read it, so that the flag holds back this check but not the
    // next one. Clearing it before the test would let the statuses act again.
    app.isNonSkillDamageEnd = false;
    app.btlStatusChkPha = StatusCheckStage::kSkipped;
  }
  if (HasSkillToAnnounce(game, actor)) app.btlStatusChkPha = StatusCheckStage::kAnnounceSkill;
}

void ForfeitAction(gameSystem& game, int actor) {
  // Drops every `chr_flg` bit outside these two groups. The motion is checked afterwards, so that
  // it is based on the bits that remain.
  game.gameLibWork.btl_chr_flg[actor] &= chr_flg::kLasting | chr_flg::kActionFixed;
  BtlChrStatusMotionChk(game, actor);
}

void AnnounceSkill(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  const int skill = app.selectSkillIdx = app.btl_chr_skill[actor];
  // The name table is indexed by twice the skill number, so skill 7 reads entry 14.
  const std::u16string name = get_pname_chg(game, std::u16string(ISTR::skill_name_tbl[2 * skill]));
  // A skill with power is announced by its name alone; one without power is announced with the
  // actor as the subject of the sentence.
  if (RowOf(skill).power != 0) {
    ShowMessage(game, name);
  } else {
    ShowMessage(game, BtlEmyNameGet(game, actor) + u"は", name);
  }
  app.btlCountTime = kAnnouncementFrames;
  EndAction(game);
  app.unableActFlg = true;
  ForfeitAction(game, actor);
  if (!IsEnemy(game, actor)) app.other_flg |= action_bit::kSkillAnnounced;
}

// True when time has run out, and the enemies are about to grow stronger.
bool CountDownTimeLimit(gameSystem& game) {
  constexpr int kEarlyWarning = 10;
  constexpr int kLateWarning = 4;
  auto& app = game.gameLibWork;
  if (!HasTimeLimit(game)) return false;
  // The counter stands still until the second turn of the battle, whoever takes it.
  if (app.btl_all_trun >= 2) {
    const int before = app.btlEmyPowerUpCnt--;
    // The value from before the decrement is compared, so the warnings come as the counter goes
    // from 10 to 9 and from 4 to 3.
    if (before == kEarlyWarning || before == kLateWarning) {
      draw_2d_req(game, fx::kTimeLimitWarning, game.screen_ofx + 757, 30 - game.screen_ofy, 2000, 0,
                  true, 0, 0, 0, 0);
    }
  }
  if (app.btlEmyPowerUpCnt != 0) return false;

  const auto& places = GDAT::btl_emy_pos_dat;
  DoNotAwait(game, effect_request_sub(game, fx::kEnemiesGrow, places[2].x * 100, places[0].y * 100,
                                      places[0].z * 100, 0, 0, 1.0f, 0, {}, {}, 0, true));
  ShowMessage(game, u"時間経過により敵が強化される・・・");
  return true;
}

void StrengthenEnemies(gameSystem& game) {
  // The countdown has to be set again here. If it stayed at 0, the next pass would take it to -1,
  // and the test for exactly 0 would not succeed in later turns.
  BtlEmyPowerUpCntSet(game);
  ++game.gameLibWork.btlEmyPowerUpLv;
  BtlEmyKeepActionResetAll(game);
}

// The heals and hits of one stage, which are shown one after the other and committed together.
class Batch {
 public:
  Batch(gameSystem& game, int first_wait) : game_(game), wait_(first_wait) {}

  int wait() const { return wait_; }
  void Next() { wait_ += kEventStagger; }

  // An amount of 0 is still an event: it takes its place in the sequence and sets kHealsShown, so
  // RunHeals waits for it like any other.
  void Heal(int battler, int64_t amount) {
    QueueHeal(game_, battler, amount, wait_);
    game_.gameLibWork.other_flg |= action_bit::kHealsShown;
    Next();
  }

  // Call this after queueing at wait(), since it moves the start frame on. Hits queued before a
  // single call share one start frame and appear together.
  void DamageQueued() {
    game_.gameLibWork.other_flg |= action_bit::kDamageShown;
    Next();
  }

 private:
  gameSystem& game_;
  int wait_;
};

void HealByFirstTurnRelics(gameSystem& game, Batch& batch) {
  const auto& app = game.gameLibWork;
  // This relic heals one battler, the first in party order that is alive and in the back row; the
  // break ends the search there.
  if (const int amount = HihouKoukaChk(game, relic::kOpeningHealsBack, true); amount > 0) {
    for (int battler : PartyBattlers(game)) {
      if (!HasHp(game, battler) || app.btl_chr_pos[battler] != battle_row::kBack) continue;
      batch.Heal(battler, amount);
      break;
    }
  }
  const int percent = HihouKoukaChk(game, relic::kHealBeforeStrongBattle);
  if (percent <= 0 || !(IsBossBattle(game) || IsStrongEnemyBattle(game))) return;
  for (int battler : PartyBattlers(game)) {
    if (!HasHp(game, battler)) continue;
    batch.Heal(battler, PercentOfMaxHp(game, battler, percent));
    // The relic's effect is requested once, with battler 0, and not for each member healed. It is
    // left out when battler 0 has no hit points.
    if (battler == 0) BtlHihouUseEffectReq(game, relic::kHealBeforeStrongBattle);
  }
}

void HealMemberAtTurnStart(gameSystem& game, int actor, Batch& batch) {
  constexpr int kRestHeal = 2;
  auto& app = game.gameLibWork;
  const bool blocked = app.btl_chr_flg3[actor] & chr_flg3::kHealBlock;
  if (app.btl_chr_pos[actor] == battle_row::kBack) {
    // Resting in the back row is worth 2 points without any relic; a relic value of 3 makes it 5.
    // Under kHealBlock the event is still queued, with an amount of 0.
    const int amount = HihouKoukaChk(game, relic::kBackRowHeal, true) + kRestHeal;
    app.btl_damage_point = blocked ? 0 : amount;
    batch.Heal(actor, app.btl_damage_point);
  }
  // The relic's value serves both as the turn count to wait for and as the amount healed: a value
  // of 10 heals 10 points when hihou_kibou_cnt is 10. A value of 0 means no effect.
  if (const int turn = HihouKoukaChk(game, relic::kHealEveryTenTurns);
      turn != 0 && turn == app.hihou_kibou_cnt) {
    batch.Heal(actor, blocked ? 0 : turn);
    BtlHihouUseEffectReq(game, relic::kHealEveryTenTurns);
  }
  // The heal grows with the buffs: a buff value of 3 and a relic value of 2 give 6 points.
  if (const int buffs = GetBtlBuffValue(game, actor, true); buffs > 0) {
    if (const int each = HihouKoukaChk(game, relic::kHealFromBuff, true); each != 0)
      batch.Heal(actor, buffs * each);
  }
  const int shield = HihouKoukaChk(game, relic::kShieldWhenAiling);
  if (shield != 0 && GetBtlChrButStatTotalCount(game, actor) >= 1) {
    BtlShieldAdd(game, actor, shield);
    BtlHihouUseEffectReq(game, relic::kShieldWhenAiling);
  }
}

void QueueTurnStartHeals(gameSystem& game, int actor) {
  constexpr int kRegenerationPercent = 15;
  auto& app = game.gameLibWork;
  Batch batch(game, kFirstHealWait);
  // The counter is touched only while the bit is set, and the heal is given only if
  // BtlStatusCounterCtrl returns false.
  if ((app.btl_chr_flg3[actor] & chr_flg3::kRegeneration) &&
      !BtlStatusCounterCtrl(game, actor, status_counter::kRegeneration, chr_flg3::kRegeneration,
                            status_word::kFlg3)) {
    app.btl_damage_point = PercentOfMaxHp(game, actor, kRegenerationPercent);
    batch.Heal(actor, app.btl_damage_point);
  }
  // isFastDamageSet is still false here in the first check because QueueTurnStartDamage sets it in
  // the stage after this one. Were the damage stage to run first, these relics would never heal.
  // They act whichever side the actor is on.
  if (!app.isFastDamageSet) HealByFirstTurnRelics(game, batch);
  if (IsBtlPlayer(game, actor)) HealMemberAtTurnStart(game, actor, batch);
}

void QueuePoison(gameSystem& game, int actor, Batch& batch) {
  constexpr int kMaxPoisonDamage = 99999;
  const auto& app = game.gameLibWork;
  // For poison this counter holds the damage and not a number of turns. With poison 20 and a relic
  // value of 5, an enemy loses 25 and a party member 20. The kImpenetrable case comes last, so it
  // brings the amount down to 1 whatever the relic added.
  int amount = app.btl_stat_chk_max_cnt[actor][status_counter::kPoison];
  if (IsEnemy(game, actor))
    amount = std::min(amount + HihouKoukaChk(game, relic::kStrongerPoison, true), kMaxPoisonDamage);
  if (app.btl_chr_def[actor] == kImpenetrable) amount = 1;

  const bool heals = app.btl_chr_flg3[actor] & chr_flg3::kPoisonHeals;
  // The sign decides the direction: a positive amount heals and a negative one hurts. The number
  // follows the effect by kNumberLag frames.
  BtlDamageReqCtrl(game, actor, heals ? amount : -amount, damage_kind::kCounter,
                   kDamageNumberFrames, batch.wait() + kNumberLag, false, 0);
  if (heals) {
    HealEfeReq(game, actor, batch.wait());
  } else {
    PoisonEfeReq(game, actor, batch.wait());
  }
  batch.DamageQueued();
}

// Capture never takes the last hit point.
void QueueCaptureDamage(gameSystem& game, int actor, Batch& batch) {
  const int grip = game.gameLibWork.turn_init_dam_num[actor];
  const int hp = game.gameLibWork.btl_chr_hp_write[actor];
  // With 12 hit points, a grip of 5 takes 5, while a grip of 12 or more takes 11.
  QueueDamage(game, actor, hp > grip ? std::max(grip, 1) : hp - 1, damage_kind::kStatus,
              batch.wait());
  batch.DamageQueued();
}

void QueueOpeningRelicDamage(gameSystem& game, Batch& batch) {
  const int amount = HihouKoukaChk(game, relic::kOpeningDamage, true);
  if (amount < 1) return;
  // Every living enemy is hit at the same wait, and DamageQueued is called once after the loop, so
  // the whole group counts as one event.
  for (int battler : EnemyBattlers(game)) {
    if (!HasHp(game, battler)) continue;
    QueueDamage(game, battler, BtlIsNotSkillDamageGet(game, battler, amount), damage_kind::kCounter,
                batch.wait());
  }
  batch.DamageQueued();
}

void QueueTenthTurnDamage(gameSystem& game, Batch& batch) {
  constexpr int kTurns = 10;
  if (!HihouDataCtrl(game, relic::kDamagePerTenTurns, 1, kTurns)) return;
  // While this is set, IsBtlStatusChk gives false in its ordinary case, which keeps the turn-start
  // effects from running a second time before the action.
  game.gameLibWork.isNonSkillDamageSet = true;
  const int target = BtlRandomTargetGet(game, battle_side::kEnemies, retarget::kRandom);
  const int amount = HihouKoukaChk(game, relic::kDamagePerTenTurns);
  QueueDamage(game, target, BtlIsNotSkillDamageGet(game, target, amount), damage_kind::kPlain,
              batch.wait());
  batch.DamageQueued();
}

void QueueSpeedDamage(gameSystem& game, int actor, Batch& batch) {
  auto& app = game.gameLibWork;
  const int percent = HihouKoukaChk(game, relic::kDamageFromHaste, true);
  // Multiplying before dividing keeps the fraction until the end: 50 percent of a speed counter of
  // 3 is 150 / 100, or 1. A counter of 1 gives 0, and then nothing is queued.
  const int amount = percent * app.btl_stat_chk_max_cnt[actor][status_counter::kSpeed] / 100;
  if (percent < 1 || amount < 1) return;
  app.isNonSkillDamageSet = true;
  const int target = BtlRandomTargetGet(game, battle_side::kEnemies, retarget::kRandom);
  // The shield takes its share first, and what is left is negated because damage requests are
  // negative.
  const int64_t rest = AbsorbByShield(game, target, BtlIsNotSkillDamageGet(game, target, amount));
  BtlDamageReqCtrl(game, target, -rest, damage_kind::kCounter, kDamageNumberFrames,
                   batch.wait() + kNumberLag, false, 0);
  DamageEfeReq(game, target, batch.wait(), percent);
  batch.DamageQueued();
}

void QueueDeferredDamage(gameSystem& game, int actor, Batch& batch) {
  constexpr int kDeferringCard = 102;
  auto& app = game.gameLibWork;
  app.isNonSkillDamageSet = true;
  BtlCardSelfDamage(game, actor, app.next_turn_dam[actor], batch.wait() + kNumberLag,
                    damage_kind::kCounter, kDeferringCard, false);
  // The amount is cleared after it has been handed over, and the bit along with it, so the
  // deferred hit lands once.
  app.next_turn_dam[actor] = 0;
  app.btl_chr_flg2[actor] &= ~chr_flg2::kNextTurnDamage;
  batch.DamageQueued();
}

void QueueTurnStartDamage(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  Batch batch(game, kFirstDamageWait);
  if ((app.btl_chr_stat[actor] & ailment::kPoison) && app.btl_chr_hp_write[actor] > 0)
    QueuePoison(game, actor, batch);
  if (app.btl_chr_flg3[actor] & chr_flg3::kCaptured) QueueCaptureDamage(game, actor, batch);
  // The exchange marks the opening relics as done even if none is held. From then on both this
  // damage and the heals of HealByFirstTurnRelics are passed over.
  if (!std::exchange(app.isFastDamageSet, true)) QueueOpeningRelicDamage(game, batch);
  if (!IsEnemy(game, actor)) QueueTenthTurnDamage(game, batch);
  if (app.btl_chr_stat[actor] & ailment::kSpeedUp) QueueSpeedDamage(game, actor, batch);
  if (app.btl_chr_flg2[actor] & chr_flg2::kNextTurnDamage) QueueDeferredDamage(game, actor, batch);
}

// Commits a batch once it has been shown. True when it has.
bool CommitShownBatch(gameSystem& game, int16_t batch_bit) {
  auto& app = game.gameLibWork;
  // The batch stays uncommitted while effects or damage numbers are still on screen; the caller
  // simply tries again in a later frame.
  if (!IsBtlEffectDrawEnd(game) || app.draw_dam_num_chk) return false;
  app.other_flg &= ~batch_bit;
  BtlDamageCommit(game, true);
  // Written after the commit, so that the battle stays in the status check whatever step the
  // commit leaves behind.
  app.btl_pha = BattleStep::kStatusCheck;
  return true;
}

// True once the stage is over.
bool RunHeals(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  // The bit tells the two halves apart: unset, the heals are queued; set, they are waiting to be
  // committed. If queueing leaves it unset, there was nothing to show and the stage ends in the
  // same frame.
  if (app.other_flg & action_bit::kHealsShown)
    return CommitShownBatch(game, action_bit::kHealsShown);
  QueueTurnStartHeals(game, actor);
  return !(app.other_flg & action_bit::kHealsShown);
}

// True once the stage is over and the actor has survived it.
bool RunDamage(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  if (!(app.other_flg & action_bit::kDamageShown)) {
    QueueTurnStartDamage(game, actor);
    if (app.other_flg & action_bit::kDamageShown) return false;
    app.realTimeChr00Hp = app.btl_chr_hp_write[0];
    return true;
  }
  if (!CommitShownBatch(game, action_bit::kDamageShown)) return false;
  // Hit points are tested after the commit, when the batch has taken effect. A fallen actor ends
  // its action here, and returning false keeps it from reaching the timed statuses and the
  // command.
  if (HasHp(game, actor)) return true;

  app.renzoku_koudou_cnt = 0;
  EndAction(game);
  app.other_flg |= action_bit::kDecided;
  ChangeAfterFall(game);
  BtlDeathChgChart(game);
  return false;
}

void AgeStatusesBeforeCommand(gameSystem& game, int actor) {
  // These age before the ability to act is tested, so they run down even in a turn that is then
  // lost. Petrification and regeneration are not listed, as their counters are handled where those
  // statuses take effect.
  static constexpr std::array<TimedStatus, 15> kEndBeforeCommand{{
      {status_word::kFlg, chr_flg::kGuard14, status_counter::kGuard14},
      {status_word::kFlg, chr_flg::kTimedInvulnerable, status_counter::kTimedInvulnerable},
      {status_word::kFlg2, chr_flg2::kBerserk, status_counter::kBerserk},
      {status_word::kFlg, chr_flg::kEvadesAttacks, status_counter::kEvadesAttacks},
      {status_word::kFlg2, chr_flg2::kGuard17, status_counter::kGuard17},
      {status_word::kFlg3, chr_flg3::kGuard36, status_counter::kGuard36},
      {status_word::kFlg, chr_flg::kMark21, status_counter::kMark21},
      {status_word::kFlg3, chr_flg3::kMark27, status_counter::kMark27},
      {status_word::kStat, ailment::kFavoured, status_counter::kFavoured},
      {status_word::kStat, ailment::kDazed, status_counter::kDazed},
      {status_word::kFlg3, chr_flg3::kExtraMana, status_counter::kExtraMana},
      {status_word::kFlg3, chr_flg3::kFixedDamage, status_counter::kFixedDamage},
      {status_word::kFlg2, chr_flg2::kFreeChange, status_counter::kFreeChange},
      {status_word::kFlg2, chr_flg2::kManaBlock, status_counter::kManaBlock},
      {status_word::kFlg3, chr_flg3::kNullify, status_counter::kNullify},
  }};
  auto& app = game.gameLibWork;
  AgeStatuses(game, actor, kEndBeforeCommand);
  if (!(app.btl_chr_flg2[actor] & chr_flg2::kNextTurnBoost)) return;
  // Takes the amount and zeroes it in one step. The bit belongs to a battler, but the amount is a
  // single value shared by all of them.
  const int boost = std::exchange(app.next_chr_strup_num, 0);
  RaiseParameter(game, actor, param_change::kStrengthUp, boost, 5);
  RaiseParameter(game, actor, param_change::kSpeedUp, boost, 17);
  app.btl_chr_flg2[actor] &= ~chr_flg2::kNextTurnBoost;
}

// unableActFlg is what CheckAbilityToAct reads afterwards to see that one of its cases has
// applied. The two timers get the same length.
void LoseAction(GameLib& app, int frames) {
  app.btl_pha = BattleStep::kAfterAction;
  app.btlCountTime = app.moji_time = frames;
  app.unableActFlg = true;
}

void LoseTurnToFlinch(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  app.btl_moji_flg = battle_message::kFlinched;
  LoseAction(app, kLostTurnFrames);
  // The hand has to be counted before it is discarded below; afterwards the count would no longer
  // tell how many cards the turn ended with.
  app.turnEndTefudaNum = GetTefudaNum(game);
  app.isTurnEnd = true;
  BtlTrunEndTefudaAllDelete(game);
  TargetAreaEfectInvalid(game);
  BtlChrOtherFlgOff(game, actor);
}

void TakeTheTurn(gameSystem& game, int actor) {
  BtlComboResetChk(game);
  game.gameLibWork.act_chr_idx = actor;
}

// True when the actor is able to act.
bool CheckAbilityToAct(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  if ((app.btl_chr_stat[actor] & ailment::kPetrified) &&
      !BtlStatusCounterCtrl(game, actor, status_counter::kPetrified, ailment::kPetrified,
                            status_word::kStat)) {
    app.btl_moji_flg = battle_message::kPetrified;
    LoseAction(app, kLostTurnFrames);
  }
  // Tested even if petrification has already cost the action, in which case the flinch message
  // replaces the petrified one.
  if (app.btl_chr_flg3[actor] & chr_flg3::kFlinch) LoseTurnToFlinch(game, actor);
  // A rest is used up only if nothing else has stopped the actor. With 2 rests left, a turn lost
  // to a flinch leaves 2, and the next free turn leaves 1.
  if (!app.unableActFlg && app.active_taiki[actor] >= 1) {
    --app.active_taiki[actor];
    ShowMessage(game, u"リミッター解除の反動によりまだ動けない・・・");
    LoseAction(app, kRestFrames);
  }
  if (app.btl_moji_flg & battle_message::kFlinched)
    ShowMessage(game, BtlChrNameGet(game, actor), u"はひるんで動けない");

  // The flag is read here without being reset in this function, so it must be false on entry for
  // the actor to get its turn.
  if (!app.unableActFlg) {
    TakeTheTurn(game, actor);
    return true;
  }
  ForfeitAction(game, actor);
  app.statMsgClearFlg = app.turnInitMsgFlg = false;
  return false;
}

void HandOverToCommand(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  app.btl_pha = BattleStep::kCommand;
  // isTefudaDraw guards against dealing twice when the command step is reached again with a hand
  // already drawn.
  if (IsBtlPlayer(game, actor) && !app.isTefudaDraw) DealNewHand(game, actor);
  app.BtlSkillActionDataSetFlg = false;
  app.btlCountTime = app.moji_time = kCommandFrames;
  // For the party these bits last until the battler's own next command, which is why they are
  // cleared here and not at the end of its previous action.
  if (!IsEnemy(game, actor))
    app.btl_chr_flg[actor] &= ~(chr_flg::kFixedByEffect | chr_flg::kTurnGuard);
  BtlChrStatusMotionChk(game, actor);
  app.statMsgClearFlg = app.turnInitMsgFlg = false;
}

// Runs the current stage. True when the next one follows in this frame.
bool RunStatusStage(gameSystem& game, int actor) {
  auto& app = game.gameLibWork;
  // Moves to the next stage only if this one is over, and passes the answer on: true continues in
  // this frame, false leaves the stage as it is for the next call.
  const auto go_on_if = [&](bool over, StatusCheckStage next) {
    if (over) app.btlStatusChkPha = next;
    return over;
  };
  switch (app.btlStatusChkPha) {
    case StatusCheckStage::kStart: ChooseStatusStages(game, actor); return false;
    case StatusCheckStage::kAnnounceSkill: AnnounceSkill(game, actor); return false;
    case StatusCheckStage::kSkipped:
      TakeTheTurn(game, actor);
      return go_on_if(true, StatusCheckStage::kToCommand);
    case StatusCheckStage::kSpare3:
    case StatusCheckStage::kSpare4: return go_on_if(true, StatusCheckStage::kHeals);
    case StatusCheckStage::kTimeLimit:
      // Set before the countdown, so that when time runs out the stage is already kEnemiesGrow.
      // Otherwise go_on_if replaces it with kHeals at once.
      app.btlStatusChkPha = StatusCheckStage::kEnemiesGrow;
      return go_on_if(!CountDownTimeLimit(game), StatusCheckStage::kHeals);
    case StatusCheckStage::kEnemiesGrow:
      // Holds the stage until the message timer has run out, so the enemies grow stronger after
      // the announcement.
      if (app.moji_time > 0) return false;
      StrengthenEnemies(game);
      return go_on_if(true, StatusCheckStage::kHeals);
    case StatusCheckStage::kHeals:
      return go_on_if(RunHeals(game, actor), StatusCheckStage::kDamage);
    case StatusCheckStage::kDamage:
      return go_on_if(RunDamage(game, actor), StatusCheckStage::kTimedStatuses);
    case StatusCheckStage::kTimedStatuses:
      AgeStatusesBeforeCommand(game, actor);
      return go_on_if(CheckAbilityToAct(game, actor), StatusCheckStage::kToCommand);
    case StatusCheckStage::kToCommand: HandOverToCommand(game, actor); return false;
  }
  return false;
}

}  // namespace

void BtlStatusChk(gameSystem& game) {
  const int actor = ActingBattler(game);
  game.gameLibWork.btl_com_dat = command_kind::kChoosing;
  // This cannot spin, because each true result has moved to a later stage and kToCommand returns
  // false. A turn with nothing to show takes two calls: one for kStart, and one from kTimeLimit
  // through to the command.
  while (RunStatusStage(game, actor)) {
  }
}

bool IsBtlStatusChk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  // These two cases come first and overrule all the others, including petrification.
  if (app.daishouFastTurnFlg || app.nonDeathFlg[actor]) return false;
  // These cases ask for the full check even if the action is already fixed. The skipped route goes
  // straight to the command without calling CheckAbilityToAct, so a petrified battler with a fixed
  // action would otherwise act.
  if (app.eventSkillSetFlg ||
      (app.btl_chr_stat[actor] & (ailment::kParalysed | ailment::kPetrified)) ||
      IsBtlChrHanten(game, actor)) {
    return true;
  }
  // The ordinary case: statuses act while nothing of this turn has happened yet, that is, no fixed
  // action, no card used and no damage from outside a skill.
  return !(app.btl_chr_flg[actor] & chr_flg::kActionFixed) && !app.isBtlCardUse &&
         !app.isNonSkillDamageSet && !app.isNonSkillDamageEnd;
}

}  // namespace cathedrion
