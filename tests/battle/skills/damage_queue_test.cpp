/*
 * Follows a damage number from BtlDamageReq, which fills a row of app.req_dam_tbl, to
 * BtlDamageCommit, which applies the queued rows to hit points or skill points. Amounts are
 * signed: negative ones take points away and positive ones restore them. The first tests look at
 * the marks and at the rows before a commit, the later ones at the battlers and flags after it.
 */
#include <cstdint>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/skill_fixture.h"
#include "battle/stage/effect_requests.h"
#include "shell/vocabulary/system_save.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using DamageQueueTest = SkillTest;

TEST_F(DamageQueueTest, OnlyTheEnduringMarkKeepsTheShownHitPointsAtOne) {
  // The complement sets all the other bits and still must not count, so the check has to test this
  // one bit and not the whole field.
  for (const int32_t flags : {0, chr_flg::kEndures, chr_flg::kEndures | chr_flg::kIgnoresDamage,
                              ~chr_flg::kEndures, chr_flg::kIgnoresDamage}) {
    app.btl_chr_flg[kFoe] = flags;
    const bool endures = (flags & chr_flg::kEndures) != 0;
    EXPECT_EQ(BtlNonDeathChk(game, kFoe), endures) << flags;
    EXPECT_EQ(BtlNonDeathChk(game, kFoe, true), endures) << flags;
    EXPECT_EQ(BtlOverKillChk(game, kFoe), endures) << flags;
    EXPECT_EQ(BtlOverKillChk(game, kFoe, damage_kind::kStatus), endures) << flags;
  }
}

// From four digits on, a number stays two frames fewer than its digits beyond the 28 requested:
// 1000 gets 30, 12345 gets 31 and nine digits get 35. Three digits add nothing, and the minus sign
// is not counted.
TEST_F(DamageQueueTest, NumbersOfFourOrMoreDigitsStayLongerWhenEffectsAreShown) {
  struct Case {
    int64_t amount;
    bool effects;
    int time;
  };
  for (const Case test :
       {Case{12345, true, 31}, Case{-12345, true, 31}, Case{999, true, 28}, Case{-1000, true, 30},
        Case{0, true, 28}, Case{999'999'999, true, 35}, Case{12345, false, 28}}) {
    Restart();
    app.sys_save[sys::kEffectsShown] = test.effects ? 1 : 0;
    app.btl_auto_flg = false;
    ASSERT_EQ(IsBtlEffectDrawOk(game), test.effects);
    BtlDamageReq(game, test.amount, 28, 0, kFoe, damage_kind::kPlain, 5);
    const QueuedDamage& row = app.req_dam_tbl[0];
    EXPECT_EQ(row.time, test.time) << test.amount;
    EXPECT_EQ(row.total_time, test.time) << test.amount;
    // With effects off the requested wait of 5 is dropped as well as the longer time.
    EXPECT_EQ(row.wait, test.effects ? 5 : 0) << test.amount;
    EXPECT_EQ(row.target, kFoe);
    EXPECT_EQ(row.attacker, 0);
    EXPECT_EQ(row.shown, 0);
    // The amount lies in a table of its own, under the same index as its row.
    EXPECT_EQ(app.req_dam_tbl_num[0], test.amount);
    EXPECT_EQ(app.dam_req_idx_max, 1);
  }
}

TEST_F(DamageQueueTest, NumbersWithOneWaitOnOneBattlerShowAFrameApartInTheNextPlaces) {
  app.sys_save[sys::kEffectsShown] = 1;
  app.btl_auto_flg = false;
  // Places run from 0 to 8 and wrap: starting at 7, three hits take 7, 8 and 0, and the next would
  // take 1. The other enemy has its own position and starts at 0.
  app.dam_draw_position[kFoe] = 7;
  // This wait of 2 is added to the 4 requested, which gives 6. Later hits on the same battler move
  // on to 7 and 8, while the other enemy may use 6 again.
  app.btl_req_wait_time[0] = 2;
  for (int hit = 0; hit < 3; ++hit) BtlDamageReq(game, -10, 28, 0, kFoe, damage_kind::kPlain, 4);
  BtlDamageReq(game, -10, 28, 0, kFoe + 1, damage_kind::kPlain, 4);
  std::vector<int> waits, places;
  for (int row = 0; row < 4; ++row) {
    waits.push_back(app.req_dam_tbl[row].wait);
    places.push_back(app.req_dam_tbl[row].place);
  }
  EXPECT_EQ(waits, (std::vector<int>{6, 7, 8, 6}));
  EXPECT_EQ(places, (std::vector<int>{7, 8, 0, 0}));
  EXPECT_EQ(app.dam_draw_position[kFoe], 1);
  EXPECT_EQ(app.dam_req_idx_max, 4);
}

TEST_F(DamageQueueTest, InBattle999TheEnemiesKeepTheirFullHitPoints) {
  app.scr_hensu[var::kMonsterGroup] = 999;
  const int full = app.btl_chr_hp_max[kFoe];
  SetHp(kFoe, full - 20);
  BtlDamageReq(game, 50, 28, 0, kFoe, damage_kind::kPlain, 0);
  BtlDamageCommit(game, true);
  EXPECT_EQ(Hp(kFoe), full);
  SetHp(kFoe, full - 20);
  // Ordinary damage would leave full - 50. The enemy ends at full instead, so the commit refills
  // it and does not merely skip the loss.
  BtlDamageReq(game, -30, 28, 0, kFoe, damage_kind::kPlain, 0);
  BtlDamageCommit(game, true);
  EXPECT_EQ(Hp(kFoe), full);
  EXPECT_EQ(app.btl_chr_hp_write[kFoe], full);
  BtlDamageReq(game, -30, 28, kFoe, 1, damage_kind::kPlain, 0);
  BtlDamageCommit(game, true);
  EXPECT_EQ(Hp(1), 20) << "the party is not spared";
}

// The member starts each case with 20 of 40 skill points and 50 hit points. Losing 100 stops at 0,
// gaining 100 stops at 40, and healing 1000 leaves the hit points at their full 50.
TEST_F(DamageQueueTest, SkillPointsAndHitPointsStayWithinTheirRange) {
  struct Case {
    int kind;
    int64_t amount;
    int sp;
    int hp;
  };
  const int sp_max = app.btl_chr_sp_max[1] = 40;
  for (const Case test :
       {Case{damage_kind::kSp, -100, 0, 50}, Case{damage_kind::kSpDrain, -5, 15, 50},
        Case{damage_kind::kSp, 100, sp_max, 50}, Case{damage_kind::kPlain, 1000, 20, 50},
        Case{damage_kind::kPlain, -10, 20, 40}}) {
    Restart();
    // Restart comes first, so the maximum and both copies of the current points have to be written
    // again for each case.
    app.btl_chr_sp_max[1] = sp_max;
    app.btl_chr_sp[1] = app.btl_chr_sp_write[1] = 20;
    BtlDamageReq(game, test.amount, 28, 0, 1, test.kind, 0);
    BtlDamageCommit(game, true);
    EXPECT_EQ(app.btl_chr_sp[1], test.sp) << test.kind << " " << test.amount;
    EXPECT_EQ(app.btl_chr_sp_write[1], test.sp) << test.kind;
    EXPECT_EQ(Hp(1), test.hp) << test.kind << " " << test.amount;
  }
}

// The second argument of the commit decides whether the two flags survive: false clears them, true
// leaves them set. The step moves to kActionEnd either way.
TEST_F(DamageQueueTest, ACommitWithinAnAttackEndsItsHealAndForcedCounter) {
  for (const bool outside_action : {false, true}) {
    Restart();
    app.btl_com_dat = command_kind::kAttack;
    app.nor_atk_heel_flg = app.kyouseiCounterCheckFlg = true;
    BtlDamageReq(game, -1, 28, 0, kFoe, damage_kind::kPlain, 0);
    BtlDamageCommit(game, outside_action);
    EXPECT_EQ(app.nor_atk_heel_flg, outside_action);
    EXPECT_EQ(app.kyouseiCounterCheckFlg, outside_action);
    EXPECT_EQ(app.btl_pha, BattleStep::kActionEnd);
  }
}

}  // namespace
}  // namespace cathedrion
