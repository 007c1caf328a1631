/*
 * Checks the predicates that tell whose turn it is and which input the battle accepts. Each test
 * writes the raw state (the head of the action queue, the battler's flags, the step, the saved
 * settings) straight into app and then asks the predicate. The fixture gives the party's range six
 * slots, so battler numbers from 6 on are enemies until a test moves that border.
 */
#include "battle/flow/battle_steps.h"
#include "battle/hud/command_panel.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

class TurnQueriesTest : public BattleTest {
 protected:
  TurnQueriesTest() {
    StartBattle({{}, {}, {}}, {Foe{}});
    app.btl_ply_max = 6;
  }
};

TEST_F(TurnQueriesTest, APendingSkillOrAnEnemysTurnTakesNoCommand) {
  EXPECT_FALSE(IsBtlEnemy(game, 5));
  EXPECT_TRUE(IsBtlEnemy(game, 6));
  EXPECT_TRUE(IsBtlEnemy(game, 11));
  // The enemies begin where the party's slots end.
  app.btl_ply_max = 3;
  // With the border at 3, battler 3 changes sides while 2 stays in the party, so the answer
  // follows btl_ply_max and not a fixed 6.
  app.btl_act_que_tbl[0] = 3;
  EXPECT_TRUE(IsBtlEnemy(game, 3));
  EXPECT_FALSE(IsBtlEnemy(game, 2));
  EXPECT_TRUE(IsBtlEmyActionTurn(game));
  EXPECT_FALSE(IsBtlCommandDraw(game));
  app.btl_ply_max = 6;
  struct Case {
    int actor, flags;
    bool party_turn, commands;
  };
  // Flags matter only on a party member's turn: 0x4 refuses commands, while 0x33 leaves them open.
  // An enemy at the head refuses them even with flags of 0.
  for (const auto& [actor, flags, party_turn, commands] : {Case{0, 0, true, true},
                                                           {1, 0x4, true, false},
                                                           {2, 0x3 | 0x20 | 0x10, true, true},
                                                           {6, 0, false, false},
                                                           {7, 0x4, false, false}}) {
    app.btl_act_que_tbl[0] = static_cast<int16_t>(actor);
    app.btl_chr_flg[actor] = flags;
    EXPECT_EQ(IsBtlChrActionTurn(game), party_turn) << actor;
    EXPECT_EQ(IsBtlEmyActionTurn(game), !party_turn) << actor;
    EXPECT_EQ(IsBtlCommandDraw(game), commands) << actor << " " << flags;
  }
}

TEST_F(TurnQueriesTest, OnlyACardOrACardOfTheGraveyardIsASkillUse) {
  // Starts below zero so that a negative command is also shown not to be a skill use.
  for (int command = -1; command <= 12; ++command) {
    app.btl_com_dat = command;
    EXPECT_EQ(IsBtlSkillUse(game), command == 2 || command == 9) << command;
  }
}

TEST_F(TurnQueriesTest, TheEnemiesTakeATapWhenTheTargetIsChosenAsTheSettingsAsk) {
  struct Case {
    BattleStep step;
    int selection, keys, chart;
    bool taps;
  };
  // A chart mode of 0 already blocks taps, so only a negative value means none is open. The key
  // cursor blocks taps in kEnemyTarget but not in kCommand, and the two steps want opposite values
  // of the selection setting.
  for (const auto& [step, selection, keys, chart, taps] :
       {Case{BattleStep::kEnemyTarget, 1, 0, -1, true},
        {BattleStep::kEnemyTarget, 1, 1, -1, false},
        {BattleStep::kEnemyTarget, 0, 0, -1, false},
        {BattleStep::kCommand, 0, 0, -1, true},
        {BattleStep::kCommand, 0, 1, -1, true},
        {BattleStep::kCommand, 1, 0, -1, false},
        {BattleStep::kCommand, 0, 0, 3, false},
        {BattleStep::kEnemyTarget, 1, 0, 0, false},
        {BattleStep::kAction, 0, 0, -1, false}}) {
    app.btl_pha = step;
    app.sys_save[sys::kBattleSelection] = static_cast<int8_t>(selection);
    app.sys_save[sys::kKeyCursor] = static_cast<int8_t>(keys);
    app.menu_chart_mode = chart;
    EXPECT_EQ(IsAllowedToEmyTapAreaSet(game), taps)
        << static_cast<int>(step) << " " << selection << keys << chart;
  }
}

}  // namespace
}  // namespace cathedrion
