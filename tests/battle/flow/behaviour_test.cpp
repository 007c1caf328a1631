/*
 * Checks how an enemy decides in battle: whom it aims at, whether it flees, which skill it rolls,
 * and what becomes of the remembered area when it goes. A test builds a battle with StartBattle,
 * writes the state it needs straight into app, calls one rule and reads the answer from the return
 * value or from app. Where a rule concerns the acting enemy, kFoe is first swapped to the front of
 * btl_act_que_tbl. Rules with chance in them are drawn 400 times and held to a band.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battler_state.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/status_bits.h"
#include "data/monster_tables.h"
#include "shell/vocabulary/variables.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using EnemyConductTest = BattleTest;

// The rows sit on both sides of each bound: 100 and 110 are trial groups, 99 and 111 are not, and
// 999 is one as well. Fleeing is forbidden for 999 and, outside normal mode, for group 50.
TEST_F(EnemyConductTest, TrialGroupsAndBattlesThatForbidFleeing) {
  StartBattle();
  struct Case {
    int group;
    bool normal, trial, no_escape;
  };
  for (const auto [group, normal, trial, no_escape] : {
           Case{99, true, false, false},
           {100, true, true, false},
           {110, true, true, false},
           {111, true, false, false},
           {999, true, true, true},
           {50, false, false, true},
       }) {
    app.scr_hensu[var::kMonsterGroup] = static_cast<int16_t>(group);
    app.normalBtlMode = normal;
    EXPECT_EQ(otameshi_group_chk(game), trial) << group;
    EXPECT_EQ(IsBtlEmyEscapeKinsi(game), no_escape) << group << " " << normal;
  }
}

TEST_F(EnemyConductTest, RememberedMonstersAndTheRoomAMonsterTakes) {
  StartBattle();
  app.mst_no_keep_tbl = {12, 40, 7, 9};
  // Two entries count, so 12 and 40 are remembered, while 7 and 9 lie past the end although they
  // are still in the array.
  app.mst_no_keep_tbl_idx = 2;
  EXPECT_TRUE(IsBtlEmyKeepSet(game, 12));
  EXPECT_TRUE(IsBtlEmyKeepSet(game, 40));
  EXPECT_FALSE(IsBtlEmyKeepSet(game, 7));
  EXPECT_FALSE(IsBtlEmyKeepSet(game, 9));

  const std::map<int, float> score{{1, 1.5f}, {2, 9.0f}, {3, 2.0f}, {4, 2.0f}};
  std::map<int, int> seen;
  for (int monster = 0; monster < std::ssize(GDAT::monster_dat_tbl2); ++monster) {
    const int size = GDAT::monster_dat_tbl2[monster].size;
    ++seen[size];
    EXPECT_EQ(BtlEmyAreaScoreGet(monster), score.contains(size) ? score.at(size) : 1.0f)
        << monster << " of size " << size;
  }
  // With fewer sizes in the table the loop would check little more than the default of 1.0.
  EXPECT_GE(seen.size(), 3u);
}

TEST_F(EnemyConductTest, AForcedTargetAndTheFavouredMemberBehind) {
  StartBattle({{}, {}, {}}, {{}});
  std::ranges::iter_swap(app.btl_act_que_tbl.begin(), std::ranges::find(app.btl_act_que_tbl, kFoe));
  app.tag_lock_idx[0] = 2;
  EXPECT_EQ(BtlEmyKyouseiTargetChk(game), 2);
  app.tag_lock_idx[0] = -1;
  EXPECT_EQ(BtlEmyKyouseiTargetChk(game), -1);

  const int behind = tairetu_idx_get(game, 1);
  ASSERT_GE(behind, 0);
  const auto changed = [&](int32_t status, int hp) {
    app.btl_chr_stat[kFoe] = status;
    // Only btl_chr_hp_write is changed here; the case with 0 below shows that the check goes by it
    // and not by btl_chr_hp.
    app.btl_chr_hp_write[behind] = hp;
    int count = 0;
    for (int i = 0; i < 400; ++i) {
      const int target = BtlGyousiTaregtChangeCheck(game, kFoe, 0);
      EXPECT_TRUE(target == 0 || target == behind) << target;
      count += target == behind;
    }
    return count;
  };
  EXPECT_EQ(changed(0, 50), 0);
  EXPECT_EQ(changed(ailment::kFavoured, 0), 0);
  const int favoured = changed(ailment::kFavoured, 50);
  // The band is 221 to 299 of 400 draws.
  EXPECT_GT(favoured, 400 * 55 / 100);
  EXPECT_LT(favoured, 400 * 75 / 100);
}

TEST_F(EnemyConductTest, AnEnemyReadyToFleeFleesSixTimesInTen) {
  StartBattle();
  app.btl_chr_flg2[kFoe] |= chr_flg2::kReadyToFlee;
  const auto fled = [&](bool normal) {
    app.normalBtlMode = normal;
    int count = 0;
    for (int i = 0; i < 400; ++i) {
      // An escape left over from the draw before would otherwise be counted again.
      app.btlAction = 0;
      BtlEmyActionSet(game, kFoe);
      count += app.btlAction == battle_action::kEscape;
    }
    return count;
  };
  const int normal = fled(true);
  // Six in ten is 240 of 400; 201 to 279 pass, about four standard deviations to either side.
  EXPECT_GT(normal, 400 * 50 / 100);
  EXPECT_LT(normal, 400 * 70 / 100);
  EXPECT_EQ(fled(false), 0);
}

TEST_F(EnemyConductTest, TheSecondAdditionalConditionWantsAMemberOfMoreThanOneHitPoint) {
  StartBattle({{}, {}}, {{}});
  EXPECT_TRUE(BtlEmyAdditionalConditionCheck(game, 0));
  EXPECT_TRUE(BtlEmyAdditionalConditionCheck(game, 2));
  app.btl_chr_hp_max[0] = 1;
  EXPECT_TRUE(BtlEmyAdditionalConditionCheck(game, 2));
  // Now no member has a maximum above 1; until here the second member alone was enough.
  app.btl_chr_hp_max[1] = 1;
  app.btl_chr_hp[1] = 1;
  EXPECT_FALSE(BtlEmyAdditionalConditionCheck(game, 2));
  app.btl_chr_hp_max[1] = 60;
  app.btl_chr_hp[1] = 1;
  EXPECT_TRUE(BtlEmyAdditionalConditionCheck(game, 2)) << "the maximum counts, not what is left";
}

TEST_F(EnemyConductTest, AnEnemyThatFleesLeavesTheRememberedAreaAt255) {
  StartBattle({{}}, {{}, {}});
  std::ranges::iter_swap(app.btl_act_que_tbl.begin(), std::ranges::find(app.btl_act_que_tbl, kFoe));
  app.com_set_selUse = 0;
  app.com_set_area_check = 6;
  app.btlCountTime = 0;
  BtlActionEscapeEmy(game);
  EXPECT_EQ(app.btl_chr_hp[kFoe], 0);
  EXPECT_EQ(app.com_set_selUse, -1);
  // Fleeing leaves 255, whereas falling or being pushed leaves -1, as the next test shows.
  EXPECT_EQ(app.com_set_area_check, 255);
}

TEST_F(EnemyConductTest, AnEnemyThatFallsOrIsPushedLeavesNoRememberedArea) {
  for (const bool falls : {true, false}) {
    SCOPED_TRACE(falls);
    StartBattle({{}}, {{}, {}});
    app.com_set_selUse = 0;
    app.com_set_area_check = 6;
    if (falls) {
      BtlDeathSet(game, kFoe, knock_out::kOrdinary);
    } else {
      BtlEmyPostionMove(game, kFoe, enemy_push::kToSlot1);
      // The push has to succeed, from area 6 to 7, or the checks below would say nothing about
      // moving.
      ASSERT_EQ(app.btl_chr_area[kFoe], 7);
    }
    EXPECT_EQ(app.com_set_selUse, -1);
    EXPECT_EQ(app.com_set_area_check, -1);
  }
}

// An enemy without a skill list, or with one of gaps only, keeps what it had chosen.
TEST_F(EnemyConductTest, AnEnemyWithoutASkillListTouchesNothingWhenItRollsASkill) {
  constexpr int16_t kGap = kNoEnemySkill;
  struct Case {
    int list;
    std::array<int16_t, 5> skills;
  };
  for (const auto& [list, skills] : {
           // The first row has usable skills but list 0, the second has a list but only gaps:
           // either reason alone stops the roll.
           Case{0, {700, 701, 702, kGap, kGap}},
           {1, {kGap, kGap, kGap, kGap, kGap}},
       }) {
    SCOPED_TRACE(list);
    StartBattle();
    app.monster_dat_tbl[0][monster_column::kSkillList] = list;
    app.btl_emy_skill[0] = skills;
    app.have_item_list[0] = 5;
    app.have_item_list_max = 1;
    app.selectSkillIdx = 9;
    app.btl_chr_skill[kFoe] = 8;
    BtlEmyUseSkillSet(game, 0, 0, 0);
    EXPECT_EQ(app.selectSkillIdx, 9);
    EXPECT_EQ(app.btl_chr_skill[kFoe], 8);
    EXPECT_EQ(app.have_item_list[0], 5);
    EXPECT_EQ(app.have_item_list_max, 1);
  }
}

}  // namespace
}  // namespace cathedrion
