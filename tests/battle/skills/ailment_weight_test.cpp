/*
 * Checks that a hindering card gives one mana when the target's lowered stats together reach the
 * card's param1.
 */
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/skill_fixture.h"

namespace cathedrion {
namespace {

using AilmentWeightTest = SkillTest;

TEST_F(AilmentWeightTest, ManaComesWhenTheTargetsAilmentsWeighEnough) {
  struct Case {
    int needed;
    int gained;
  };
  for (const Case test : {Case{7, 1}, Case{8, 0}, Case{0, 1}}) {
    Restart();
    app.btl_chr_stat[kFoe] |= ailment::kStrengthDown | ailment::kSpeedDown;
    // The drops weigh 3 + 4 = 7, so a need of 7 is met and 8 is not.
    app.btl_chr_add_str[kFoe] = -3;
    app.btl_chr_add_agl[kFoe] = -4;
    // The user is cleared of both ailments, so only the target's can count.
    app.btl_chr_stat[0] &= ~(ailment::kStrengthDown | ailment::kSpeedDown);
    const int before = app.btl_ply_mana[0];
    Hinder({.cost = 0, .a = effect::kManaAgainstAiling, .param1 = test.needed});
    EXPECT_EQ(app.btl_ply_mana[0] - before, test.gained) << test.needed;
  }
}

}  // namespace
}  // namespace cathedrion
