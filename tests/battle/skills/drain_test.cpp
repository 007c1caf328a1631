#include <array>

#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/drain.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/skill_fixture.h"

namespace cathedrion {
namespace {

using DrainTest = SkillTest;

// A hit of 30 drained at 50 percent, shared by a party of three members with 10 HP and no SP.
// Mode 1 takes skill points from the target and gives them whole to the user.
TEST_F(DrainTest, TheWholeSideSharesADrainByItsMode) {
  struct Case {
    int mode;
    int divisor;
    bool doll;
    std::array<int, 3> hp;
    std::array<int, 3> sp;
  };
  for (const Case test :
       {Case{1, 0, false, {10, 10, 10}, {30, 0, 0}}, Case{3, 4, false, {25, 25, 25}, {7, 7, 7}},
        Case{3, 0, false, {25, 25, 25}, {1, 1, 1}}, Case{3, 40, true, {25, 25, 25}, {1, 0, 1}},
        Case{5, 0, false, {10, 10, 10}, {5, 5, 5}}, Case{6, 0, false, {10, 10, 10}, {5, 5, 5}}}) {
    Restart();
    for (int member = 0; member < 3; ++member) {
      SetHp(member, 10);
      app.btl_chr_sp_max[member] = 40;
      app.btl_chr_sp[member] = app.btl_chr_sp_write[member] = 0;
    }
    if (test.doll) app.btl_chr_flg2[1] |= chr_flg2::kDoll;
    Play({.power = 30,
          .a = effect::kDrain,
          .param1 = test.mode,
          .param2 = 50,
          .param3 = test.divisor});
    EXPECT_EQ(Hp(kFoe), test.mode == 1 ? 100 : 70) << "mode 1 drains skill points";
    for (int member = 0; member < 3; ++member) {
      EXPECT_EQ(Hp(member), test.hp[member]) << test.mode << " " << member;
      EXPECT_EQ(app.btl_chr_sp[member], test.sp[member]) << test.mode << " " << member;
    }
  }
}

// Two hits of 30 on one target, each drained at 50 percent once. Mode 1 gives the points whole.
TEST_F(DrainTest, EveryHitIsDrainedByItsPercentOnce) {
  for (const int kind : {card_kind::kHits, card_kind::kMagicHits}) {
    for (const auto& [mode, hp, sp] : {std::array{0, 40, 0}, std::array{1, 10, 60}}) {
      Restart();
      SetHp(0, 10);
      app.btl_chr_sp_max[0] = 100;
      app.btl_chr_sp[0] = app.btl_chr_sp_write[0] = 0;
      Play({.kind = kind,
            .hits = 2,
            .power = 30,
            .a = effect::kDrain,
            .param1 = mode,
            .param2 = 50});
      EXPECT_EQ(Hp(kFoe), 40) << kind << " " << mode;
      EXPECT_EQ(Hp(0), hp) << kind << " " << mode;
      EXPECT_EQ(app.btl_chr_sp[0], sp) << kind << " " << mode;
    }
  }
}

TEST_F(DrainTest, EveryCardHealsWithOneEffect) {
  for (const int card : {0, 1, 349, 560, 660, 998, 1000}) {
    EXPECT_EQ(BtlDrainHealEffectGet(card), 926) << card;
  }
  EXPECT_EQ(BtlDrainHealEffectGet(999), 80);
}

}  // namespace
}  // namespace cathedrion
