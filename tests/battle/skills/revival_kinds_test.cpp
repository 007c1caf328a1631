/*
 * Checks the effects that bring a battler back or keep it from falling: revival, the mark to come
 * back, the afterlife, the last stand and the protection from falling. Support plays a full card
 * from its set-up to its commit, and the tests then read the target's marks, points and place in
 * the turn order. Cases that must be refused check that the target's state did not change.
 */
#include <string>

#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/skill_fixture.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using RevivalKindsTest = SkillTest;

// A revival at another member may also give back its skill points or bring its turn nearer.
TEST_F(RevivalKindsTest, ARevivalAtAnotherMemberGivesWhatItsThirdValueSays) {
  struct Case {
    int target;
    int extra;  // the card's third value
    bool sp_restored;
    bool hastened;
  };
  for (const Case test : {Case{1, 0, false, false}, {1, 99, true, false}, {1, 98, false, true}}) {
    SCOPED_TRACE(testing::Message() << test.target << " " << test.extra);
    Restart();
    // The target has to fall first, since a revival at a standing battler misses.
    BtlDeathSet(game, test.target, knock_out::kOrdinary);
    app.btl_chr_sp[test.target] = app.btl_chr_sp_write[test.target] = 3;
    app.btl_chr_sp_max[test.target] = 20;
    // Skill points also live in the saved variables, indexed by character. The formation turns the
    // place into that index, and a restored value must reach all three copies.
    const int character = app.scr_hensu[var::kFormation + 1];
    app.scr_hensu[var::kMp + character] = 3;
    Support({.power = 25, .a = effect::kRevive, .param1 = 50, .param3 = test.extra}, test.target);
    // The hit points come from the card's power and not from param1: 50 * 25 / 100 gives 12, the
    // fraction being dropped.
    EXPECT_EQ(Hp(test.target), app.btl_chr_hp_max[test.target] * 25 / 100);
    EXPECT_EQ(app.btl_chr_sp[test.target], test.sp_restored ? 20 : 3);
    EXPECT_EQ(app.btl_chr_sp_write[test.target], test.sp_restored ? 20 : 3);
    EXPECT_EQ(app.scr_hensu[var::kMp + character], test.sp_restored ? 20 : 3);
    const int turn = 40 * app.btlChrAverageSpd;
    // A revived member waits a full turn of 40 times the average speed, or half of it when
    // hastened: at an average of 30, that is 1200 or 600.
    EXPECT_EQ(app.btl_act_que_time_cnt[test.target], test.hastened ? turn - turn / 2 : turn);
    EXPECT_EQ(Message() == "行動順番が早くなった！", test.hastened) << Message();
  }
}

TEST_F(RevivalKindsTest, ARevivalAtAStandingTargetMisses) {
  // 7 lies below the 12 that a revival would give, so a wrongly applied one would show.
  SetHp(1, 7);
  Support({.power = 25, .a = effect::kRevive, .param3 = 99}, 1);
  EXPECT_EQ(Hp(1), 7);
}

// The mark to come back is set again only for a greater value, or when the third value is 99.
TEST_F(RevivalKindsTest, TheMarkToComeBackIsNotSetTwiceForTheSameValue) {
  struct Case {
    int second_value;
    int extra;
    bool set_again;
  };
  for (const Case test : {Case{30, 0, false}, {20, 0, false}, {40, 0, true}, {30, 99, true}}) {
    SCOPED_TRACE(testing::Message() << test.second_value << " " << test.extra);
    Restart();
    Support({.a = effect::kComeBack, .param1 = 30}, 1);
    ASSERT_TRUE(app.btl_chr_flg[1] & chr_flg::kComesBack);
    ASSERT_EQ(app.btl_chr_rerays_value[1], 30);
    // The mark is removed by hand while its stored value of 30 stays, so the second card is judged
    // against that value alone. A second value of 20 or 30 changes nothing, 40 replaces it, and 30
    // with a third value of 99 sets the mark again.
    app.btl_chr_flg[1] &= ~chr_flg::kComesBack;
    // Setting the mark again clears this bit, while a refused card leaves it raised.
    app.btl_chr_flg3[1] |= 0x10;
    Support({.a = effect::kComeBack, .param1 = test.second_value, .param3 = test.extra}, 1);
    EXPECT_EQ(static_cast<bool>(app.btl_chr_flg[1] & chr_flg::kComesBack), test.set_again);
    EXPECT_EQ(static_cast<bool>(app.btl_chr_flg3[1] & 0x10), !test.set_again);
    EXPECT_EQ(app.btl_chr_rerays_value[1], test.set_again ? test.second_value : 30);
  }
}

// A doll refuses both effects: no mark, no stored value, no mana for its return, and it is still
// standing afterwards.
TEST_F(RevivalKindsTest, ADollTakesNoMarkAndNoAfterlife) {
  for (const int kind : {effect::kComeBack, effect::kAfterlife}) {
    SCOPED_TRACE(kind);
    Restart();
    app.btl_chr_flg2[kFoe] |= chr_flg2::kDoll;
    Support({.a = kind, .param1 = 30, .param3 = 2}, kFoe);
    EXPECT_FALSE(app.btl_chr_flg[kFoe] & chr_flg::kComesBack);
    EXPECT_EQ(app.btl_chr_rerays_value[kFoe], 0);
    EXPECT_EQ(app.raise_add_mana[kFoe], 0);
    EXPECT_GT(Hp(kFoe), 0);
  }
}

// The two effects raise separate flags, and neither may raise the other's.
TEST_F(RevivalKindsTest, LastActionAndCannotFallMarkTheTarget) {
  Support({.a = effect::kLastStand}, 1);
  EXPECT_TRUE(app.nonDeathFlg[1]);
  EXPECT_FALSE(app.TurnHusiFlg[1]);
  Support({.a = effect::kCannotFall}, 2);
  EXPECT_TRUE(app.TurnHusiFlg[2]);
  EXPECT_FALSE(app.nonDeathFlg[2]);
}

}  // namespace
}  // namespace cathedrion
