/*
 * Closes an action, one frame at a time. BtlPhaEnd runs stages in a loop until one has to wait;
 * btlPhaEndChk keeps the stage, so the next frame takes up where this one stopped. Revival is
 * split in two: an early stage turns a battler's right into a pending bit and starts the effect,
 * and a later one reads that bit once the effect and the order bar have come to rest. The
 * remaining functions recount enemies, clear marks and work out range, names and combo bonus.
 */
#include "battle/flow/action_end.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/outcome/verdict.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tickers.h"
#include "battle/flow/turn_passing.h"
#include "battle/flow/tutorial.h"
#include "battle/flow/waits.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

// Counted in calls of AwaitRevivalEffects. The counter starts at 0 and is compared before it is
// raised, so 201 calls wait and the 202nd stops the effect.
constexpr int kRevivalEffectCap = 200;

void ResetAction(gameSystem& game) {
  game.gameLibWork.btlAction = battle_action::kNone;
  BtlTargetReset(game);
  if (IsBtlEffectDrawEnd(game)) BtlEffectWaitClear(game);
}

// The stages that can hold the end of the action up answer true once they are over.
// A holding message lasts until its timer has cleared the message flags.
bool AwaitMessages(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.btl_moji_flg & (battle_message::kHoldsActionEnd | battle_message::kPetrified)) {
    app.non_act_flg = true;
    WaitAtGameSpeed(game, app.btlCountTime);
    return false;
  }
  for (int battler : PartyBattlers(game)) {
    if (!HasHp(game, battler) &&
        game.cobj_ani_type[Btl74IdxGet(game, battler)] != party_motion::kDeath)
      BtlPlyAnimationSet(game, battler, party_motion::kDeath, 0, 0);
  }
  return true;
}

// Hits enemies whose written hit points are not 0 yet. Requests are 5 apart: three targets get
// waits of 0, 5 and 10, and one that is skipped takes up no wait.
void Burst(gameSystem& game) {
  const auto& app = game.gameLibWork;
  int wait = 0;
  for (int target : EnemyBattlers(game)) {
    if (app.btl_chr_hp_write[target] == 0) continue;
    const int64_t damage = BtlIsNotSkillDamageGet(game, target, app.deathDamage);
    BtlDamageReqCtrl_O(game, target, -damage, wait, damage_kind::kCounter, false, 0);
    DamageEfeReq(game, target, wait, damage);
    wait += 5;
  }
}

// False sends the battle to kAfterAction while btlPhaEndChk still names this stage. With the whole
// party down nothing bursts and the stage is over at once.
bool SetOffDeathBursts(gameSystem& game) {
  constexpr int32_t kBursts = chr_flg2::kDeathBurst | chr_flg2::kRelicDeathBurst;
  auto& app = game.gameLibWork;
  if (app.btl_ply_death == app.btl_ply_max) return true;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    if (HasHp(game, battler) || !(app.btl_chr_flg2[battler] & kBursts)) continue;
    Burst(game);
    // Without this the same fallen battler would burst again on the next pass.
    app.btl_chr_flg2[battler] &= ~kBursts;
    app.btl_pha = BattleStep::kAfterAction;
  }
  return app.btl_pha != BattleStep::kAfterAction;
}

bool CannotLose(gameSystem& game, int battler) {
  return game.gameLibWork.scr_hensu[var::kMap] == kTutorialMap && IsBtlPlayer(game, battler);
}

// Turns a battler's right to come back into a pending revival. False when it has none.
bool ClaimRevival(gameSystem& game, int battler) {
  // The first right found ends the search, so a battler with both kFullRevivalGranted and
  // kComesBack spends the former and keeps the latter for another fall. CannotLose comes last: it
  // grants a revival without trading a bit.
  auto& app = game.gameLibWork;
  const auto trade = [](int32_t& from, int32_t right, int32_t& to, int32_t pending) {
    if (!(from & right)) return false;
    from &= ~right;
    to |= pending;
    return true;
  };
  int32_t& flags2 = app.btl_chr_flg2[battler];
  int32_t& flags3 = app.btl_chr_flg3[battler];
  return trade(flags3, chr_flg3::kFullRevivalGranted, flags2, chr_flg2::kFullRevival) ||
         trade(app.btl_chr_flg[battler], chr_flg::kComesBack, flags2, chr_flg2::kReviveKept) ||
         trade(flags3, chr_flg3::kRevivalGranted, flags3, chr_flg3::kReviveAtFull) ||
         CannotLose(game, battler);
}

// Whoever already has a pending bit is passed over, or a second right would be spent on the same
// fall.
void PlayRevivalEffects(gameSystem& game) {
  constexpr int kRevivalEffectWait = 30;
  auto& app = game.gameLibWork;
  int wait = 0;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    if ((app.btl_chr_flg2[battler] & (chr_flg2::kReviveKept | chr_flg2::kFullRevival)) ||
        (app.btl_chr_flg3[battler] & chr_flg3::kReviveAtFull))
      continue;
    app.btl_chr_hp_write[battler] = app.btl_chr_hp[battler];
    // Petrification counts as a fall for a battler with a full revival granted, even with hit
    // points left.
    const bool to_be_thawed = (app.btl_chr_flg3[battler] & chr_flg3::kFullRevivalGranted) &&
                              (app.btl_chr_stat[battler] & ailment::kPetrified);
    // ClaimRevival spends a right, so it must stand behind the test that the battler needs one.
    if ((HasHp(game, battler) && !to_be_thawed) || !ClaimRevival(game, battler)) continue;
    app.battle_efe_idx =
        RequestEffectOn(game, fx::kRevival, battler, kRevivalEffectWait, wait == 0);
    app.efe_chk_cnt = 0;
    app.btl_req_wait_time[battler] = wait;
    wait += 5;
  }
}

bool AwaitRevivalEffects(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsBtlEffectDrawEnd(game)) return true;
  if (app.efe_chk_cnt > kRevivalEffectCap) {
    StopAwaitedEffect(game);
    app.moji_time = 0;
  } else {
    ++app.efe_chk_cnt;
  }
  return false;
}

// True when the battler comes back to act once more, and so is to take the pose.
bool ReviveWithKeptValue(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // The kept value is the percentage to revive with. It is zeroed as it is read, so that it serves
  // one revival.
  BtlRevivalSet(game, battler, std::exchange(app.btl_chr_rerays_value[battler], 0), true);
  // One flag serves the whole battle: the first battler revived here uses it up, and later ones in
  // the loop are not marked as raised.
  if (std::exchange(app.raise_flg, false)) {
    BtlChrFlgSet3(game, battler, chr_flg3::kRaised);
    BtlStatusCounterSet(game, battler, status_counter::kRaised, 1, 1);
    BtlManaReset(game, battler, false);
  }
  // ClaimRevival took kComesBack away. nonDeathFlg gives it back, so the battler can return from
  // another fall, unless the turn is ending.
  if (!app.nonDeathFlg[battler] || app.isTurnEnd) return false;
  app.btl_chr_flg[battler] |= chr_flg::kComesBack;
  return true;
}

void ReviveFully(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const bool is_member = IsBtlPlayer(game, battler);
  const int character = is_member ? GetCharaID(game, battler) : -1;
  if (is_member) app.btl_chr_hp_max[battler] = GetCharaMaxHP(game, character);
  BtlRevivalSet(game, battler, 100, true);
  app.btl_chr_sp[battler] = app.btl_chr_sp_write[battler] = app.btl_chr_sp_max[battler];
  app.btl_act_que_time_cnt[battler] = 0;
  if (!is_member) return;
  SetModelSpeed(game, Btl74IdxGet(game, battler), game.ply_speed);
  BtlObjAnimationStopAll(game, Btl74IdxGet(game, battler), -1);
  // Script variables are indexed by character, battle arrays by battler; both copies are written
  // so that they agree.
  app.scr_hensu[var::kMp + character] = app.btl_chr_sp[battler];
  app.scr_hensu[var::kActionPoints + character] = app.btl_chr_bp_write[battler] = MaxApGet(game);
}

// Picks one way back for a battler marked kFellThisAction, the tutorial's before the claimed ones.
// The mark goes even if no branch applied, which leaves a battler without a right fallen.
void ReviveTheFallen(gameSystem& game) {
  constexpr int kTutorialRevivalPercent = 50;
  auto& app = game.gameLibWork;
  bool order_changed = false;
  int posing = -1;
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    const bool in_full = app.btl_chr_flg2[battler] & chr_flg2::kFullRevival;
    const bool needs_it =
        !HasHp(game, battler) || (in_full && (app.btl_chr_stat[battler] & ailment::kPetrified));
    if (!(app.btl_chr_flg[battler] & chr_flg::kFellThisAction) || !needs_it) continue;
    if (CannotLose(game, battler)) {
      BtlRevivalSet(game, battler, kTutorialRevivalPercent, true);
    } else if (app.btl_chr_flg2[battler] & chr_flg2::kReviveKept) {
      if (ReviveWithKeptValue(game, battler)) posing = battler;
      order_changed = true;
    } else if (in_full) {
      ReviveFully(game, battler);
    } else if (app.btl_chr_flg3[battler] & chr_flg3::kReviveAtFull) {
      BtlRevivalSet(game, battler, 100, true);
      app.btl_act_que_time_cnt[battler] = 0;
      order_changed = true;
    }
    app.btl_chr_flg[battler] &= ~chr_flg::kFellThisAction;
  }
  if (order_changed) BtlActOrderTblSet(game);
  // One pose is shown for the action, on the last of those who come back to act.
  if (posing >= 0) BtlPlyAnimationSet(game, posing, party_motion::kAction, 0, 0);
}

// Runs the current stage. True when the next one follows in this frame.
bool RunActionEndStage(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Unless the stage is over, btlPhaEndChk keeps its value and the false ends the loop for this
  // frame.
  const auto go_on_if = [&](bool over, ActionEndStage next) {
    if (over) app.btlPhaEndChk = next;
    return over;
  };
  switch (app.btlPhaEndChk) {
    case ActionEndStage::kReset: ResetAction(game); [[fallthrough]];
    case ActionEndStage::kResetDone: return go_on_if(true, ActionEndStage::kMessages);
    case ActionEndStage::kMessages:
      return go_on_if(AwaitMessages(game), ActionEndStage::kDeathBursts);
    case ActionEndStage::kDeathBursts:
      return go_on_if(SetOffDeathBursts(game), ActionEndStage::kFading);
    case ActionEndStage::kHeld: return false;
    case ActionEndStage::kFading:
      // BtlDeathAlphaCtrl is reached only when BtlWinChk suggests a win; without one the stage is
      // over at once.
      return go_on_if(!BtlWinChk(game) || !BtlDeathAlphaCtrl(game),
                      ActionEndStage::kRevivalEffects);
    case ActionEndStage::kRevivalEffects:
      PlayRevivalEffects(game);
      return go_on_if(true, ActionEndStage::kEffectWait);
    case ActionEndStage::kEffectWait:
      return go_on_if(AwaitRevivalEffects(game), ActionEndStage::kOrderBarWait);
    case ActionEndStage::kOrderBarWait:
      return go_on_if(!IsBtlActIconMove(game), ActionEndStage::kRevivals);
    case ActionEndStage::kRevivals:
      ReviveTheFallen(game);
      return go_on_if(true, ActionEndStage::kOutcome);
    case ActionEndStage::kOutcome: return go_on_if(JudgeBattle(game), ActionEndStage::kPassTurn);
    // False although the turn has passed: the loop must end here, or another stage could run in
    // the same frame.
    case ActionEndStage::kPassTurn: PassTurn(game); return false;
  }
  return false;
}

// A treasure is open once its number passes IsNonHeniEmy and its agility is not 0. Failing either
// it counts as shut, and shut ones do not keep the party from winning.
bool IsShutTreasure(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const bool opened =
      IsNonHeniEmy(app.btl_emy_no[EnemyOf(game, battler)]) && app.btl_chr_agl[battler] != 0;
  return HasMonsterTrait(game, battler, monster_trait::kTreasure) && !opened;
}

}  // namespace

void BtlPhaEnd(gameSystem& game) {
  if (BtlDeathChgChart(game) || BtlShieldChart(game)) return;
  while (RunActionEndStage(game)) {
  }
}

// Unchanged counts answer true whatever they are, so this can confirm a suggested win but not find
// one. Otherwise the counts are stored, and the battle is won when those left are shut treasures:
// two standing with one treasure gives false, one standing with one treasure gives true, and so
// does none standing.
bool IsBtlEmyZenmetu(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int standing = BtlLivingCountGet(game, living::kEnemySide);
  const int treasures = std::ranges::count_if(EnemyBattlers(game), [&](int battler) {
    return HasHp(game, battler) && IsShutTreasure(game, battler);
  });
  if (standing == app.btl_emy_max && treasures == app.takara_num) return true;
  // The dead of both sides are counted: with 7 battlers, 2 enemies and 4 members alive, 7 - 2 - 4
  // = 1.
  if (standing != app.btl_emy_max)
    app.btl_chr_death = app.btl_chr_max - standing - BtlLivingCountGet(game, living::kPartySide);
  app.btl_emy_max = standing;
  app.takara_num = treasures;
  return treasures >= standing;
}

void BtlNextTernInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler : std::span(app.btl_act_que_tbl).first(app.btl_chr_max))
    app.btl_chr_flg[battler] &= ~(chr_flg::kTurnedAround | chr_flg::kActionMark);
  Clear(app.kabau_dam_draw_wait, app.dam_bar_write_flg);
}

bool IsBtlRepeat(int /*battler*/) { return false; }

int BtlAttackRangeChangeCheck(gameSystem& game, int battler, int range) {
  const auto& app = game.gameLibWork;
  if (IsEnemy(game, battler) || app.btl_com_dat != command_kind::kAttack) return range;
  return app.nor_atk_all_flg ? card_target::kSide : card_target::kOne;
}

std::u16string BtlEmyNameGetArea(gameSystem& game, int area) {
  const int battler = BtlEmyAreaIdxGet(game, area);
  return battler < 0 ? u"" : BtlChrNameGet(game, battler);
}

// Two points per full 5 hits plus a table entry per full 25: 37 hits give 2 * 7 = 14 plus entry 1.
// The cap of 200 makes 8 the highest index read. With damage_calc, a kComboBonus card adds param1
// percent of the bonus, rounded down: 15 at 50 percent becomes 15 + 7 = 22.
int BtlComboDamageUpGet(gameSystem& game, int combo, bool damage_calc) {
  constexpr int kLongestCountedCombo = 200;
  if (combo < 1) return 0;
  combo = std::min(combo, kLongestCountedCombo);
  const int bonus = 2 * (combo / 5) + GDAT::hitDamageBonus[combo / 25];
  const int card = game.gameLibWork.selectSkillIdx;
  return damage_calc && RowOf(card).effect_a == effect::kComboBonus
             ? bonus + bonus * RowOf(card).param1 / 100
             : bonus;
}

}  // namespace cathedrion
