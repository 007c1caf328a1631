/*
 * Turns the damage of a draining action into HP or SP for the side of the battler that acts.
 * BeginDrain stores the change of one target and switches the battle to the drain action.
 * BtlActionDrain then walks over the targets, passes each stored change on with its sign flipped,
 * and moves to the after-action step. DrainCtrl picks the receivers by the row's param1, and the
 * sharing modes go through ShareDrain. The waits handed down are frames that start from
 * lastDamageWait, so heals show after the damage they come from.
 */
#include "battle/skills/action/drain.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "engine/base/math.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// Who gains from a drain, in its param1. Modes above kShared share SP.
namespace drain_mode {
constexpr int kUser = 0;
constexpr int kUserSp = 1;
constexpr int kEachAlly = 3;
constexpr int kShared = 4;
}  // namespace drain_mode

constexpr int kUserHealLag = 46;
constexpr int kSideHealLag = 63;
constexpr int kSideHealStagger = 10;

// efe_pos is read only after efe_pos_set has run for this ally, since it is shared state that the
// next call overwrites.
void ShowDrainHeal(gameSystem& game, int ally, int target, int wait, bool first) {
  auto& app = game.gameLibWork;
  efe_pos_set(game, ally, 2);
  const engine::Vec3 origin = tag_pos_vec_get(game, ally, 0);
  const engine::Vec3 goal = tag_pos_vec_get(game, target, 0);
  const auto [x, y, z] = app.efe_pos;
  DoNotAwait(game, effect_request_sub(game, BtlDrainHealEffectGet(app.selectSkillIdx), x, y, z,
                                      ally + 1, wait, 1.0f, 0, origin, goal, first ? 1 : 0, false));
}

// With damage 200 and param2 50 the amount is 100; every mode but kEachAlly then splits it among
// the living of the ally's side, so four of them get 25 each. The result is raised to at least 1,
// while damage of 0 shows a miss instead.
void HealAllyByDrain(gameSystem& game, int ally, int64_t damage, int wait) {
  constexpr int kNumberLead = 15;
  const auto& row = RowInUse(game);
  if (damage == 0) {
    MissDrawRequest(game, ally, wait - kNumberLead);
    return;
  }
  int64_t amount = damage * row.param2 / 100;
  if (row.param1 != drain_mode::kEachAlly) {
    amount = SafeDiv(amount, BtlLivingCountGet(game, IsEnemy(game, ally) ? living::kEnemySide
                                                                         : living::kPartySide));
  }
  QueueAmount(game, ally, std::max<int64_t>(amount, 1),
              row.param1 > drain_mode::kShared ? damage_kind::kSp : damage_kind::kPlain,
              wait - kNumberLead);
  // Only kEachAlly gives SP on top of the heal, and dolls get none. Damage 90 with param3 30 gives
  // 3 SP, and a quotient of 0 becomes 1.
  if (row.param1 != drain_mode::kEachAlly || IsDoll(game, ally)) return;
  const int64_t skill_points = SafeDiv(damage, row.param3);
  BtlDamageReqCtrl(game, ally, skill_points == 0 ? 1 : skill_points, damage_kind::kSp,
                   kSpNumberFrames, wait);
}

void ShareDrain(gameSystem& game, int target, int64_t damage, int wait) {
  auto& app = game.gameLibWork;
  constexpr int kEffectLead = 17;
  const int actor = ActingBattler(game);
  bool first = true;
  // The wait grows for fallen allies too, as `continue` still runs the loop's step: with the
  // second ally down, the third is healed 20 frames after the first.
  for (int ally = BtlTargetGroupStartGet(game, actor); ally < BtlTargetGroupEndGet(game, actor);
       ++ally, wait += kSideHealStagger) {
    if (app.btl_chr_hp[ally] < 1) continue;
    if (IsBtlEffectDrawOk(game)) {
      ShowDrainHeal(game, ally, target, wait - kEffectLead, std::exchange(first, false));
    }
    HealAllyByDrain(game, ally, damage, wait);
  }
}

}  // namespace

void BeginDrain(gameSystem& game, int target, int64_t change) {
  auto& app = game.gameLibWork;
  app.btl_chr_drain_damage[target] = change;
  app.btl_pha = BattleStep::kAction;
  app.btlAction = battle_action::kDrain;
}

// Needs the changes that BeginDrain stored and the lastDamageWait that the hits left. A target on
// which the action has no effect is skipped and takes up no stagger, so the following heals move
// forward.
void BtlActionDrain(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int stagger = RowInUse(game).param1 == drain_mode::kEachAlly ? 45 : 15;
  int wait = app.lastDamageWait;
  BtlEffectWaitClear(game);
  for (const int target : TargetsOfAction(game)) {
    if (IsBtlKoukaMukou(game, target)) continue;
    DrainCtrl(game, target, -app.btl_chr_drain_damage[target], wait);
    wait += stagger;
  }
  app.btlCountTime = 0;
  app.btl_damage_point = 0;
  app.btl_pha = BattleStep::kAfterAction;
}

// A single user gets param2 percent of the damage as HP, or the whole damage as SP; the SP mode
// does nothing for an enemy. A param1 that fits no branch, such as 2, queues nothing.
void DrainCtrl(gameSystem& game, int target, int64_t damage, int wait) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const auto& row = RowInUse(game);
  app.Attack_Target = actor;
  if (row.param1 == drain_mode::kUser) {
    BtlDamageReqCtrl_O(game, actor, damage * row.param2 / 100, wait + kUserHealLag,
                       damage_kind::kPlain);
  } else if (row.param1 >= drain_mode::kEachAlly) {
    ShareDrain(game, target, damage, wait + kSideHealLag);
  } else if (row.param1 == drain_mode::kUserSp && !IsEnemy(game, actor)) {
    if (damage == 0) {
      MissDrawRequest(game, actor, wait + kUserHealLag);
    } else {
      BtlDamageReqCtrl(game, actor, damage, damage_kind::kSp, kSpNumberFrames, wait + kUserHealLag);
    }
  }
}

int BtlDrainHealEffectGet(int card) {
  return card == card_id::kNoSkill ? fx::kPlainDrain : fx::kHeal;
}

}  // namespace cathedrion
