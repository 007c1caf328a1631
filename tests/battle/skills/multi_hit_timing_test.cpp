#include <memory>
#include <vector>

#include "battle/skills/action/multi_hit.h"
#include "battle/skills/action/predicates.h"
#include "data/card_tables.h"
#include "effects/effect_state.h"
#include "effects/work_table.h"
#include "skill_fixture.h"

namespace cathedrion {
namespace {

using MultiHitTimingTest = SkillTest;

// Each way of timing the numbers of a card, with hits inside and beyond its entries.
TEST_F(MultiHitTimingTest, EachHitWaitsAsItsCardsTimingSays) {
  struct Case {
    EffectDamWaitType type;
    std::vector<int> waits;
    int hit;
    int expected;
  };
  const Case cases[] = {
      {EffectDamWaitType::Self, {5, 9, 14}, 0, 5},   {EffectDamWaitType::Self, {5, 9, 14}, 2, 14},
      {EffectDamWaitType::Self, {5, 9, 14}, 3, 0},   {EffectDamWaitType::Self, {}, 0, 0},
      {EffectDamWaitType::Auto, {6, 4}, 0, 6},       {EffectDamWaitType::Auto, {6, 4}, 3, 18},
      {EffectDamWaitType::Auto, {6, 4, 100}, 2, 14}, {EffectDamWaitType::None, {5, 9}, 1, 0},
  };
  auto table = std::make_shared<EffectWorkTable>(EffectWorkTable::Main(game));
  table->skills.resize(std::max<size_t>(table->skills.size(), kTestCard + 1));
  game.effect_work_table = table;
  for (const Case& c : cases) {
    table->skills[kTestCard].damWaitType = c.type;
    table->skills[kTestCard].damWait = c.waits;
    EXPECT_EQ(SkillDrawDamageWaitGet(game, kTestCard, c.hit), c.expected)
        << static_cast<int>(c.type) << " hit " << c.hit;
  }
}

// Only the two random kinds of the hit column pick a target for each hit.
TEST_F(MultiHitTimingTest, OnlyTheRandomHitKindsPickATargetPerHit) {
  for (int kind = 0; kind <= 12; ++kind) {
    Define(kTestCard, {.kind = kind});
    EXPECT_EQ(IsBtlRandomSkill(kTestCard), kind == 2 || kind == 4) << kind;
  }
}

}  // namespace
}  // namespace cathedrion
