/*
 * Turns a requested change to a battler into rows of the damage queue. BtlDamageReqCtrl caps a
 * gain, takes damage through AfterProtections, queues what is left and then lets ReactToDamage
 * queue the answers to it. An amount of 0 is queued as well, but sets off nothing. The answers go
 * straight to BtlDamageReq, past the protections, and so set off no further answers, while
 * reflected damage is requested anew as kCounter. Flags and counters in gameLibWork carry what has
 * to outlast a single request.
 */
#include "battle/skills/damage/requests.h"

#include <algorithm>
#include <limits>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kExtraHitLag = 30;
constexpr int kThornsDamage = 4;
constexpr int kBurnsPerHit = 2;
constexpr int kLowHp = 10;

// A request as it passes the target's protections. `amount` is below 0 for damage.
struct Request {
  int attacker;
  int target;
  int64_t amount;
  int kind;
  int time;
  // Comes without the target's btl_req_wait_time, which BtlDamageReqCtrl adds only to the row that
  // it queues.
  int wait;
};

// The first rule that applies decides, so an invulnerable target takes 0 even from an attacker
// with fixed damage, and a nullifying one takes 1.
int64_t AfterReductions(gameSystem& game, const Request& request) {
  auto& app = game.gameLibWork;
  const int target = request.target;
  if (app.btl_chr_flg[target] & (chr_flg::kTimedInvulnerable | chr_flg::kInvulnerable)) return 0;
  if (IsEnemy(game, target) && (app.btl_chr_flg[target] & chr_flg::kFixedByEffect)) return -1;
  if (app.btl_chr_flg3[target] & chr_flg3::kNullify) return -1;
  // Fixed damage replaces the amount whatever its size, except against the attacker's own side.
  // With turn_kotei_dam_num at 12, hits of 3 and of 40 both become -12.
  if (app.btl_chr_flg3[request.attacker] & chr_flg3::kFixedDamage) {
    return IsBtlChrGroupSame(game, request.attacker, target) ? request.amount
                                                             : -app.turn_kotei_dam_num;
  }
  // The hand check also stores the card's slot, so past this condition tefuda_migawari_idx points
  // at the card that is read below.
  if (IsEnemy(game, target) || !BtlDamageCutCardKoukaChk(game, effect::kSubstitutePlate) ||
      target != GetBtlForwardChrIdx(game)) {
    return request.amount;
  }
  app.use_migawari_card = true;
  return -RowOf(app.btl_ply_tefuda_card[app.tefuda_migawari_idx]).param1;
}

// Sends back what the reductions left of the hit, not the hit as requested. A member's relic turns
// -30 into -60.
void Reflect(gameSystem& game, const Request& request, int64_t amount) {
  auto& app = game.gameLibWork;
  const int target = request.target;
  if (IsMember(game, target) && HihouKoukaChk(game, relic::kDoubleReflection, true) != 0) {
    amount *= 2;
  }
  // AfterProtections does not reflect kCounter, so two reflecting battlers cannot pass one hit
  // back and forth. An attacker with btl_chr_def below 0 gets 1, doubled or not.
  BtlDamageReqCtrl_O(game, request.attacker, app.btl_chr_def[request.attacker] < 0 ? -1 : amount,
                     request.wait, damage_kind::kCounter);
  AddToCounter(game, target, status_counter::kReflect, -1);
  // The flag has to fall with the last charge, because AfterProtections looks at the flag and not
  // at the counter.
  if (CounterOf(game, target, status_counter::kReflect) <= 0) {
    app.btl_chr_flg[target] &= ~chr_flg::kReflect;
  }
  PlayEffectOn(game, ReflectionEffectOf(game, target), target, request.wait);
}

// Expects an amount below 0. Each kind leaves at its own stage: kStatus and kUncapped unchanged,
// kUnprotected and kFullAp after the cap, the others after the relic, the reductions and
// reflection.
int64_t AfterProtections(gameSystem& game, Request request) {
  auto& app = game.gameLibWork;
  if (request.kind == damage_kind::kStatus || request.kind == damage_kind::kUncapped) {
    return request.amount;
  }
  // Among negative amounts the larger one is the weaker hit, so this limits the damage to
  // kMaxDamage.
  request.amount = std::max(request.amount, -kMaxDamage);
  if (request.kind == damage_kind::kUnprotected || request.kind == damage_kind::kFullAp) {
    return request.amount;
  }
  // Stands before the check for piercing, so the relic stops a piercing hit too. The flag then
  // shuts it off for later hits.
  if (!app.isFastDamDisable && !IsEnemy(game, request.target) &&
      HihouKoukaChk(game, relic::kFirstHitBlocked, true) != 0) {
    app.isFastDamDisable = true;
    return 0;
  }

  const bool pierces = IsBtlSkillSelect(game) && RowInUse(game).effect_a == effect::kPierces;
  const int64_t amount = pierces ? request.amount : AfterReductions(game, request);
  const bool reflects = request.kind != damage_kind::kCounter &&
                        (app.btl_chr_flg[request.target] & chr_flg::kReflect);
  // A hit that was reduced to 0 spends no charge of reflection.
  if (amount == 0 || !reflects) return amount;
  Reflect(game, request, amount);
  return 0;
}

void NoteDamageToEnemy(gameSystem& game, int64_t damage) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kMonsterGroup] == kTreasureBoxGroup) app.btl_damage_flg = true;
  // A hit that no counter can hold still reaches the mission's goal instead of wrapping.
  const int64_t counted = std::min<int64_t>(damage, std::numeric_limits<int32_t>::max());
  PanelMissionCounterSet(game, mission::kHeaviestHit, static_cast<int>(counted));
}

// Moves the caller's wait on, so thorns that follow come together with this extra hit: a wait of
// 10 becomes 40 for both, plus the target's btl_req_wait_time.
void AddRelicHit(gameSystem& game, Request& request) {
  auto& app = game.gameLibWork;
  if (ActingBattler(game) != 0 || HihouKoukaChk(game, relic::kFirstMemberExtraDamage, true) == 0) {
    return;
  }
  const int damage =
      app.btl_chr_flg3[request.attacker] & chr_flg3::kFixedDamage ? app.turn_kotei_dam_num : 1;
  request.wait += kExtraHitLag;
  BtlDamageReq(game, -AbsorbByShield(game, request.target, damage), request.time, request.attacker,
               request.target, request.kind, request.wait + app.btl_req_wait_time[request.target]);
}

// Swaps the roles, so the battler that was hit is the attacker of the new row. `damage` is above 0
// here.
void StrikeBack(gameSystem& game, const Request& request, int64_t damage, int wait) {
  BtlDamageReq(game, -damage, request.time, request.target, request.attacker, damage_kind::kCounter,
               wait);
}

void PrickWithThorns(gameSystem& game, const Request& request) {
  auto& app = game.gameLibWork;
  const auto& record = app.monster_dat_tbl[EnemyOf(game, request.target)];
  if (!(record[monster_column::kTraits] & monster_trait::kThorns)) return;
  StrikeBack(game, request, AbsorbByShield(game, request.attacker, kThornsDamage),
             request.wait + app.btl_req_wait_time[request.target]);
}

// Hit points fall only when the queue is applied, so hihou_nuno_dam adds up the damage queued so
// far. With 25 hit points, hits of 8 and 9 leave 17 and then 8, and the second one brings the
// shield.
void ShieldAtLowHp(gameSystem& game, const Request& request) {
  auto& app = game.gameLibWork;
  const int shield = HihouKoukaChk(game, relic::kShieldAtLowHp);
  if (shield < 1 || !IsMember(game, request.target) || app.hihou_nuno_flg) return;
  app.hihou_nuno_dam -= request.amount;
  const int hp = app.btl_chr_hp[request.target];
  const int left = hp - app.hihou_nuno_dam;
  // Only a drop from 10 or more to between 1 and 9 counts. A member that was low already, or that
  // would fall, gets no shield.
  if (hp < kLowHp || left < 1 || left >= kLowHp) return;
  BtlShieldAdd(game, request.target, shield);
  BtlHihouUseEffectReq(game, relic::kShieldAtLowHp);
  app.hihou_nuno_flg = true;
}

// Works on its own copy of the request, since AddRelicHit changes the wait. That call has to stay
// ahead of the thorns for them to share its lag.
void ReactToDamage(gameSystem& game, Request request) {
  auto& app = game.gameLibWork;
  const int target = request.target;
  if (IsEnemy(game, target)) {
    AddRelicHit(game, request);
    PrickWithThorns(game, request);
    if (!app.isTurnEnd) app.IsTurnBtlDamageZero = false;
  }
  if (request.kind != damage_kind::kCounter && (app.btl_chr_flg3[target] & chr_flg3::kBarrier)) {
    StrikeBack(game, request, app.kotei_hansya_num[target], request.wait);
  }
  if (app.btl_chr_flg3[target] & chr_flg3::kFlameShield) {
    // Burns are only noted here. The maximum is set anew and not added up; the number of hits is
    // kept in addYakedoCnt.
    app.addYakedoFlg = true;
    app.addYakedoMax = kBurnsPerHit;
    app.addYakedoIdx = target;
    ++app.addYakedoCnt;
  }
  ShieldAtLowHp(game, request);
}

}  // namespace

int64_t BtlDamageReqCtrl(gameSystem& game, int target, int64_t amount, int kind, int time, int wait,
                         bool, int) {
  auto& app = game.gameLibWork;
  Request request = {BtlAttackChrIdxGet(game), target, amount, kind, time, wait};
  if (amount > 0) {
    request.amount = std::min(amount, kMaxDamage);
    RecordAbsorption(game, 0);
  } else if (amount < 0) {
    request.amount = AfterProtections(game, request);
  }
  // Looks at the amount after the protections, so a blocked or reflected hit does not count for
  // the mission.
  if (request.amount < 0 && IsEnemy(game, target)) NoteDamageToEnemy(game, -request.amount);
  // The hit takes its row before its answers do, so when free rows run short it is the answers
  // that are lost.
  BtlDamageReq(game, request.amount, time, request.attacker, target, kind,
               wait + app.btl_req_wait_time[target]);
  if (request.amount < 0) ReactToDamage(game, request);
  return request.amount;
}

// A plain gain or a plain 0 keeps its kind; the latter is what MissDrawRequest queues for a miss.
int64_t BtlDamageReqCtrl_O(gameSystem& game, int target, int64_t amount, int wait, int kind, bool,
                           int) {
  return QueueAmount(game, target, amount,
                     kind == damage_kind::kPlain && amount < 0 ? damage_kind::kOrdinary : kind,
                     wait);
}

int64_t ResistDrawRequest(gameSystem& game, int target, int wait) {
  return QueueAmount(game, target, 0, damage_kind::kResisted, wait);
}

int64_t MissDrawRequest(gameSystem& game, int target, int wait) {
  return QueueAmount(game, target, 0, damage_kind::kPlain, wait);
}

// The lowest matching slot wins. Without a match tefuda_migawari_idx keeps its old value, so it
// may be read only after a true result.
bool BtlDamageCutCardKoukaChk(gameSystem& game, int effect_kind) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (!HasEffect(app.btl_ply_tefuda_card[slot], effect_kind)) continue;
    app.tefuda_migawari_idx = slot;
    return true;
  }
  return false;
}

// Compares kinds by their numbers, so a new kind placed between kAp and kFullAp would also count
// as leaving hit points alone.
bool IsHpDamageType(int kind) {
  return kind != damage_kind::kSp && kind != damage_kind::kSpDrain &&
         (kind < damage_kind::kAp || kind > damage_kind::kFullAp);
}

int ReflectionEffectOf(gameSystem& game, int battler) {
  return IsEnemy(game, battler) ? fx::kEnemyReflects : fx::kPartyReflects;
}

}  // namespace cathedrion
