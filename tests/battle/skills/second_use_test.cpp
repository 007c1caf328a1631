/*
 * Checks two effects that act beyond the played card itself: casting a stronger card from the
 * hand, and paying hit points for missing mana. Both play a card without damage of its own and
 * read what it leaves for the actor, the hand and the enemy.
 */
#include <string>
#include <vector>

#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/skill_fixture.h"

namespace cathedrion {
namespace {

using SecondUseTest = SkillTest;

// Only an attack card in the hand stronger than the card just used is cast again.
TEST_F(SecondUseTest, TheStrongerHandCardIsCastAgain) {
  // A slot of -1 means that no card is cast, and -2 that either hand card may be chosen.
  struct Case {
    int played_power;
    int slot;
  };
  // Restart puts back the battle but not the card rows, so one definition serves all cases.
  Define(kOtherCard, {.power = 9});
  // The hand holds powers 5 and 9. A played power of 6 leaves only slot 1, 9 leaves none because
  // an equal power is not enough, and 4 leaves both.
  for (const Case test : {Case{6, 1}, Case{9, -1}, Case{4, -2}}) {
    Restart();
    SetHand({kPlainCard, kOtherCard});
    app.btl_chr_flg3[0] &= ~chr_flg3::kDoubleCastPending;
    Hinder({.power = test.played_power, .a = effect::kCastStrongerCard});
    if (test.slot == -1) {
      EXPECT_FALSE(app.doubleMagicFlg) << test.played_power;
      EXPECT_EQ(Message(), "発動できるアタックカードがありませんでした");
      continue;
    }
    ASSERT_TRUE(app.doubleMagicFlg) << test.played_power;
    if (test.slot == -2) {
      EXPECT_TRUE(app.doubleMagicTefudaIdx == 0 || app.doubleMagicTefudaIdx == 1);
    } else {
      EXPECT_EQ(app.doubleMagicTefudaIdx, test.slot);
      EXPECT_EQ(app.doubleMagicIdx, kOtherCard);
    }
    EXPECT_EQ(app.doubleMagicTargetIdx, app.btl_chr_skill_tag[0]);
    EXPECT_TRUE(app.btl_chr_flg3[0] & chr_flg3::kDoubleCastPending);
  }
}

TEST_F(SecondUseTest, HitPointsPaidForLackingManaFallOnTheContractedEnemy) {
  for (const bool contract : {false, true}) {
    Restart();
    if (contract) {
      app.btl_chr_flg3[0] |= chr_flg3::kContract;
      app.chr_keiyaku_tag[0] = kFoe + 1;
    }
    // Two missing mana at 5 hit points each cost 10: the actor falls from 50 to 40, or the
    // contracted enemy from 100 to 90 while the actor loses nothing.
    app.lack_cost = 2;
    Hinder({.a = effect::kPayWithHp, .param1 = 5});
    EXPECT_EQ(Hp(0), contract ? 50 : 40) << contract;
    EXPECT_EQ(Hp(kFoe + 1), contract ? 90 : 100) << contract;
    EXPECT_EQ(Message(), contract ? "効果で受けるダメージを敵に与えた" : "効果でダメージを受けた");
  }
}

}  // namespace
}  // namespace cathedrion
