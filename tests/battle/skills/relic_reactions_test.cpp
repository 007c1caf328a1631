/*
 * Checks two relics that react to cards being added, one striking the enemies and one lending
 * strength to the actor. Each test runs with and without the relic; the run without it shows that
 * nothing is queued or gained. The strikes go first into the damage queue and change hit points
 * only at the commit.
 */
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/skill_fixture.h"
#include "shell/vocabulary/system_save.h"

namespace cathedrion {
namespace {

using RelicReactionTest = SkillTest;

TEST_F(RelicReactionTest, CardsAddedToTheDeckStrikeEveryStandingEnemyOncePerCard) {
  for (const bool owned : {false, true}) {
    Restart();
    const int value = owned ? GiveRelicWith(relic::kDamageOnDeckAdd) : 0;
    app.sys_save[sys::kEffectsShown] = 1;
    app.btl_auto_flg = false;
    app.deck_add_damage_cnt = 2;
    // The shield and the fallen third enemy make the strikes differ: the shield takes 2 from the
    // first hit only, and an enemy at 0 hit points gets no row.
    app.btl_chr_shield[kFoe] = 2;
    SetHp(kFoe + 2, 0);
    app.isNonSkillDamageSet = false;
    BtlDeckAddDamage(game);
    std::vector<int> targets, waits, kinds;
    std::vector<int64_t> amounts;
    for (int row = 0; row < app.dam_req_idx_max; ++row) {
      targets.push_back(app.req_dam_tbl[row].target);
      waits.push_back(app.req_dam_tbl[row].wait);
      kinds.push_back(app.req_dam_tbl[row].kind);
      amounts.push_back(app.req_dam_tbl_num[row]);
    }
    if (!owned) {
      EXPECT_TRUE(targets.empty());
      EXPECT_FALSE(app.isNonSkillDamageSet);
      continue;
    }
    // The relic must deal more than the shield holds, or the first strike would not break it and
    // the amounts below would not fit.
    ASSERT_GT(value, 2);
    EXPECT_TRUE(app.isNonSkillDamageSet);
    // The rows go card by card, not enemy by enemy, with 16 between their waits. With a value of
    // 10 the amounts are -8, -10, -10 and -10, leaving the first enemy at 100 - 20 + 2 = 82 and
    // the second at 80.
    EXPECT_EQ(targets, (std::vector<int>{kFoe, kFoe + 1, kFoe, kFoe + 1}));
    EXPECT_EQ(waits, (std::vector<int>{5, 21, 37, 53}));
    EXPECT_EQ(kinds, (std::vector<int>(4, damage_kind::kPlain)));
    EXPECT_EQ(amounts, (std::vector<int64_t>{-(value - 2), -value, -value, -value}));
    BtlDamageCommit(game, true);
    EXPECT_EQ(Hp(kFoe), 100 - 2 * value + 2);
    EXPECT_EQ(Hp(kFoe + 1), 100 - 2 * value);
    EXPECT_EQ(app.btl_chr_shield[kFoe], 0);
  }
}

TEST_F(RelicReactionTest, ACardPutIntoTheHandLendsTheActorStrength) {
  for (const bool owned : {false, true}) {
    Restart();
    const int value = owned ? GiveRelicWith(relic::kStrengthOnHandAdd) : 0;
    // Two calls show that the gain adds up. The relic's share is also kept in hihou_add_str, and
    // the next member gets none of it.
    BtlAddTefudaStatUp(game);
    BtlAddTefudaStatUp(game);
    EXPECT_EQ(app.hihou_add_str[0], 2 * value);
    EXPECT_EQ(app.btl_chr_add_str[0], 2 * value);
    EXPECT_EQ((app.btl_chr_stat[0] & ailment::kStrengthUp) != 0, owned);
    EXPECT_EQ(app.hihou_add_str[1], 0);
  }
}

}  // namespace
}  // namespace cathedrion
