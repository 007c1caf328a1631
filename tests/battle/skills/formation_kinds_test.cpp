#include <array>

#include "battle/flow/status/status_bits.h"
#include "battle/skills/skill_fixture.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

// The party has been reordered: character 2 fights in the first place and stands in the back
// row, character 0 fights in the third place and stands in front.
class ReorderedPartyTest : public SkillTest {
 protected:
  ReorderedPartyTest() { Reorder(); }

  void Reorder() {
    app.scr_hensu[var::kFormation + 0] = 2;
    app.scr_hensu[var::kFormation + 2] = 0;
    app.btl_sokubaku_cnt = 1;  // no change of rows is possible
    SetHp(kBackMember, 10);
    SetHp(kFrontMember, 10);
  }
  static constexpr int kBackMember = 0;
  static constexpr int kFrontMember = 2;
};

TEST_F(ReorderedPartyTest, ABoundPartyHealsItsBackRowMember) {
  Support({.power = 20, .a = effect::kChangeAndHealBack}, 0);
  EXPECT_EQ(Hp(kBackMember), 30);
  EXPECT_EQ(Hp(kFrontMember), 10);
}

TEST_F(ReorderedPartyTest, ABoundPartyCleansesItsBackRowMember) {
  Inflict(kBackMember, param_change::kPoison, 3);
  Inflict(kFrontMember, param_change::kPoison, 3);
  Support({.a = effect::kRetreatAndCleanse}, 0);
  EXPECT_EQ(PoisonOf(kBackMember), 0);
  EXPECT_EQ(PoisonOf(kFrontMember), 3);
}

TEST_F(ReorderedPartyTest, ABoundPartyHastensItsFrontRowMember) {
  Support({.a = effect::kReverseChangeOrHaste, .param1 = 2}, 0);
  EXPECT_EQ(app.btl_chr_add_agl[kFrontMember], 2);
  EXPECT_EQ(app.btl_chr_add_agl[kBackMember], 0);
}

// The row bonuses of an attack follow the member who stands in the row, whatever its number.
TEST_F(ReorderedPartyTest, TheRowBonusesGoToTheMemberInTheRow) {
  struct Case {
    int effect;
    int param1;
    int in_row;
    int elsewhere;
  };
  const std::array cases = {Case{effect::kPowerFromBack, 20, kBackMember, kFrontMember},
                            Case{effect::kPowerAsFrontCharacter, 100, kFrontMember, kBackMember}};
  for (const Case& test : cases) {
    const auto damage_by = [&](int actor) {
      Restart();
      Reorder();
      LetAct(actor);
      Play({.power = 20, .a = test.effect, .param1 = test.param1});
      return 100 - Hp(kFoe);
    };
    const int in_row = damage_by(test.in_row);
    const int elsewhere = damage_by(test.elsewhere);
    EXPECT_GT(in_row, elsewhere) << "effect " << test.effect;
  }
}

}  // namespace
}  // namespace cathedrion
