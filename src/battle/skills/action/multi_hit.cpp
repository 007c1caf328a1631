/*
 * Works out all the hits of a multi-hit card in one call and queues each with its own wait.
 * BtlMultiAttackSkillCtrl keeps a copy of the target table in btl_random_tag_tbl and goes through
 * the hits: an ordinary card strikes each kept target, a random one picks a single place per hit.
 * LayOutHit enters the target again, queues the damage if the card deals any, and requests the
 * effect. Each queued hit leaves its end in lastDamageWait, from which the drain step counts.
 */
#include "battle/skills/action/multi_hit.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/drain.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "effects/work_table.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kFavouriteCharacter = 1;
constexpr int kFavouritePercent = 65;

// The place among the kept targets of the member that random hits favour, else -1.
int FavouredPlace(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int favourite = hen_tairetu_idx_get(game, kFavouriteCharacter, 0);
  for (int place = app.tag_set_idx_max_kp - 1; place >= 0; --place) {
    if (app.btl_random_tag_tbl[place] == favourite) return place;
  }
  return -1;
}

// The number of kept targets must be above 0, as it is the divisor; the caller checks this. With
// four targets and the ailment set, the favoured one is hit in about 74 of 100 cases: 65 from the
// roll, and a quarter of the other 35 from the plain pick.
int PickRandomPlace(gameSystem& game, int favoured) {
  auto& app = game.gameLibWork;
  const int place = srnd(game) % app.tag_set_idx_max_kp;
  const bool favours =
      favoured != -1 && (app.btl_chr_stat[ActingBattler(game)] & ailment::kFavoured);
  return favours && RollPercent(game, kFavouritePercent) ? favoured : place;
}

int64_t DamageOfHit(gameSystem& game, int target) {
  if (IsBtlKoukaMukou(game, target)) return 0;
  const int64_t damage = BtlSkillDamageGet(game, target);
  const auto& row = RowInUse(game);
  // Here param2 is the chance of a miss in percent, so 30 turns about 30 of 100 hits into 0
  // damage.
  return row.effect_a == effect::kHitsMayMiss && RollPercent(game, row.param2) ? 0 : damage;
}

void QueueOneHit(gameSystem& game, int target, int wait) {
  auto& app = game.gameLibWork;
  // The critical flag is kept per target, so it is copied to the shared one before the damage of
  // this target is requested.
  app.atk_critical_flg = app.btlCriticalFlgKeep[target];
  app.btl_damage_point =
      BtlDamageReqCtrl_O(game, target, -DamageOfHit(game, target), wait, damage_kind::kPlain);
  if (app.btl_damage_point != 0) BtlComboNumAdd(game, target);
  if (HasEffect(app.selectSkillIdx, effect::kDrain)) {
    BeginDrain(game, target, app.btl_damage_point);
  }
  app.lastDamageWait = wait + kDamageNumberFrames;
}

// Cards that deal no damage still get their effect here, but leave lastDamageWait as it was.
void LayOutHit(gameSystem& game, int place, int hit, int wait) {
  auto& app = game.gameLibWork;
  const int target = BtlTargetSet(game, app.btl_random_tag_tbl[place]);
  if (target == kNoBattler) return;
  app.attack_hit_flg = true;
  if (IsDamageTypeSkill(app.selectSkillIdx)) QueueOneHit(game, target, wait);
  BtlMultiAttackSkillEffectReq(game, wait, target, hit, app.SkillHitNum);
}

}  // namespace

void BtlMultiAttackSkillCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int card = app.selectSkillIdx;
  if (!IsBtlSkillMultiAttackType(card)) return;
  BtlEffectWaitClear(game);
  BtlMultiAttackSkillWorkInit(game);
  // The count is capped at kMaxBattlers because it sets how much copy_n writes and how far the
  // later loops read. The copy has to come before BtlTargetReset, as the hits are laid out from it
  // afterwards.
  app.tag_set_idx_max_kp = std::min<int>(app.tag_set_idx_max, kMaxBattlers);
  std::copy_n(app.btl_tag_set_tbl.begin(), app.tag_set_idx_max_kp, app.btl_random_tag_tbl.begin());
  const int favoured = FavouredPlace(game);
  BtlTargetReset(game);

  const int actor = ActingBattler(game);
  app.SkillHitNum =
      SklKougekiKaisuuGet(game, card, IsEnemy(game, actor) ? kPlannedHits : 0, actor,
                          app.tefudaLvKeep, false, true, app.btl_keep_card_data[0].slot, true);
  for (int hit = 0; hit < app.SkillHitNum; ++hit) {
    const int wait = IsBtlEffectDrawOk(game) ? SkillDrawDamageWaitGet(game, card, hit) : 0;
    if (hit == 0) app.btl_req_reflect_wait[actor] = wait;
    // Set before the hit is laid out, so that what is calculated for it sees its number, counted
    // from 0.
    app.atkCalcCount = hit;
    if (!IsBtlRandomSkill(card)) {
      for (int place = 0; place < app.tag_set_idx_max_kp; ++place) {
        LayOutHit(game, place, hit, wait);
      }
    } else if (app.tag_set_idx_max_kp > 0) {  // with nobody left there is no one to choose
      app.tag_idx[0] = PickRandomPlace(game, favoured);
      LayOutHit(game, app.tag_idx[0], hit, wait);
    }
  }
}

// Runs before the hits of each card, so that critical and weakness flags of an earlier card don't
// carry over.
void BtlMultiAttackSkillWorkInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.tag_idx.fill(-1);
  app.btlCriticalFlgKeep.fill(false);
  app.btlCriticalDrawReqFlg.fill(true);
  app.btlJakutenDrawReqFlg.fill(false);
  app.attack_hit_flg = true;
  app.other_flg &= ~action_bit::kCritical;
}

// Self lists a wait for each hit, and a hit past the end of the list gets 0. Auto holds a start
// and a step: waits of 20 and 8 give 20, 28 and 36 for the first three hits.
int SkillDrawDamageWaitGet(gameSystem& game, int card, int hit) {
  const SkillWorkData& timing = SkillWorkOf(game, card);
  const auto& waits = timing.damWait;
  if (timing.damWaitType == EffectDamWaitType::Self && hit < std::ssize(waits)) return waits[hit];
  if (timing.damWaitType == EffectDamWaitType::Auto && waits.size() >= 2) {
    return waits[0] + hit * waits[1];
  }
  return 0;
}

}  // namespace cathedrion
