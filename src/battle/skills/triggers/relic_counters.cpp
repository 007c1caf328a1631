/*
 * Keeps the running counts behind relics that fire once enough has happened. HihouDataCtrl stores
 * progress in the relic's own data and carries the surplus over, while PayManaAtCount works on a
 * count that the caller keeps and must store again from the return value.
 */
#include "battle/skills/triggers/relic_counters.h"

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kAilmentPointsPerStrike = 30;

}  // namespace

bool HihouDataCtrl(gameSystem& game, int relic_effect, int add, int threshold) {
  if (HihouKoukaChk(game, relic_effect) == 0) return false;
  int progress = GetBtlHihouData(game, relic_effect) + add;
  const bool fires = progress >= threshold;
  if (fires) {
    BtlHihouUseEffectReq(game, relic_effect);
    // At a threshold of 30, progress 25 plus 10 makes 35: it fires and 5 carries over, plus what
    // the relic data lookup adds.
    progress += GetKoukaDataDrawHihouSub(relic_effect, -1) - threshold;
  }
  BtlHihouDataUpdate(game, relic_effect, progress);
  return fires;
}

void CountAilmentPoints(gameSystem& game, int battler, int points) {
  auto& app = game.gameLibWork;
  const bool on_enemy = IsEnemy(game, battler);
  const int relic_effect =
      on_enemy ? relic::kDamagePerEnemyAilments : relic::kDamagePerPartyAilments;
  if (!HihouDataCtrl(game, relic_effect, points, kAilmentPointsPerStrike)) return;
  (on_enemy ? app.furyoEmyDamage : app.furyoDamage) = HihouKoukaChk(game, relic_effect);
}

int PayManaAtCount(gameSystem& game, int relic_effect, int count) {
  // Tests for equality, so callers add 1 at a time. With a relic value of 3, a count of 2 comes
  // back as 2, and 3 pays and comes back as 0.
  if (count == HihouKoukaChk(game, relic_effect)) {
    BtlHihouUseEffectReq(game, relic_effect);
    GiveMana(game, ActingBattler(game), 1);
    count = 0;
  }
  BtlHihouDataUpdate(game, relic_effect, count);
  return count;
}

}  // namespace cathedrion
