/*
 * Puts the battle's step machine into chosen states by hand and checks where one call takes it,
 * covering the choice of a target and the forced win. A forced win takes two calls in order:
 * BtlKyouseiWinEfeSet turns the request into a running wait, and BtlKyouseiWinDeathSet then fells
 * the enemies and moves to the end of the action. Both share skill_syuuen_flg, syuenEfeWait and
 * btl_pha through app.
 */
#include <gtest/gtest.h>

#include "battle/flow/battle_steps.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/status_state.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using StateMachineTest = BattleTest;

TEST_F(StateMachineTest, AChosenTargetKeepsTheCommandAndEndsTheAction) {
  struct Case {
    bool ally;
    // The area expected in the kept command: 1 matches what is put into area_check for an ally, 8
    // what is put into btl_cash_area_idx for an enemy.
    int area;
  };
  for (const auto [ally, area] : {Case{true, 1}, Case{false, 8}}) {
    StartBattle({{}, {}}, {{}});
    const int actor = app.btl_act_que_tbl[0];
    app.area_check = 1;
    app.btl_cash_area_idx = 8;
    app.btl_chr_sp_write[actor] = 17;
    app.btl_chr_bp_write[actor] = 4;
    app.btl_chr_skill[actor] = 42;
    app.selBtl = 3;
    app.actOverSetIdx = 0;
    // Starts at a later stage so that the return to kReset shows.
    app.btlPhaEndChk = ActionEndStage::kOutcome;
    ally ? BtlChrSelectCtrl(game) : BtlEmySelectCtrl(game);
    EXPECT_EQ(app.btl_pha, BattleStep::kActionEnd);
    EXPECT_EQ(app.btlPhaEndChk, ActionEndStage::kReset);
    EXPECT_EQ(app.btl_keep_sp, 17);
    EXPECT_EQ(app.btl_keep_bp, 4);
    EXPECT_EQ(app.btl_chr_skill_tag[actor], area);
    const auto& kept = app.main_koudou_data[0];
    EXPECT_EQ(kept[kept_command::kBattler], actor);
    // The 3 is the value placed in selBtl above.
    EXPECT_EQ(kept[kept_command::kCommand], 3);
    EXPECT_EQ(kept[kept_command::kSkill], 42);
    EXPECT_EQ(kept[kept_command::kArea], area);
  }
}

TEST_F(StateMachineTest, AForcedWinWaitsForAQuietStepAndALivingEnemy) {
  StartBattle({{}}, {{}, {}});
  // During these steps the request has to stay pending: no wait starts, so the death call leaves
  // the enemy at its 30 points.
  for (const BattleStep step :
       {BattleStep::kActionEnd, BattleStep::kQueuedCards, BattleStep::kStatusCheck}) {
    app.btl_pha = step;
    app.skill_syuuen_flg = true;
    app.syuenEfeWait = 0;
    BtlKyouseiWinEfeSet(game);
    EXPECT_TRUE(app.skill_syuuen_flg) << static_cast<int>(step);
    EXPECT_EQ(app.syuenEfeWait, 0);
    BtlKyouseiWinDeathSet(game);
    EXPECT_EQ(app.btl_chr_hp[kFoe], 30);
  }
  app.btl_pha = BattleStep::kDrawWait;
  // The step is now a quiet one, but the opening movement alone still holds the request back.
  app.btl_start_mov = true;
  BtlKyouseiWinEfeSet(game);
  EXPECT_TRUE(app.skill_syuuen_flg);
  app.btl_start_mov = false;

  BtlKyouseiWinEfeSet(game);
  EXPECT_FALSE(app.skill_syuuen_flg);
  EXPECT_TRUE(app.syuenEfeReqFlg);
  EXPECT_EQ(app.syuenEfeWait, 60);

  // Filled beforehand so that the clearing done along with the defeat can be seen.
  app.btl_msg_log_tbl = {u"一", u"二"};
  app.moji_time = 50;
  app.btlCountTime = 9;
  BtlKyouseiWinDeathSet(game);
  EXPECT_EQ(app.btl_chr_hp[kFoe], 0);
  EXPECT_EQ(app.btl_chr_hp[kFoe + 1], 0);
  EXPECT_EQ(app.btl_pha, BattleStep::kActionEnd);
  EXPECT_EQ(app.btlPhaEndChk, ActionEndStage::kReset);
  EXPECT_EQ(app.moji_time, 0);
  EXPECT_EQ(app.btlCountTime, 0);
  EXPECT_EQ(app.btl_msg_log_tbl[0], u"");

  // The same quiet step accepted the request before; now both enemies are at 0, so it stays
  // pending and no second win starts.
  app.btl_pha = BattleStep::kDrawWait;
  app.skill_syuuen_flg = true;
  app.syuenEfeWait = 0;
  BtlKyouseiWinEfeSet(game);
  EXPECT_TRUE(app.skill_syuuen_flg) << "nobody is left to fell";
}

}  // namespace
}  // namespace cathedrion
