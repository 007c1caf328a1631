/*
 * Plays whole battles through the state machine and checks turns, costs, ailments, endings and the
 * screens that interrupt play. A test usually starts a battle with a known deck, runs to the
 * command step, alters fields of app by hand and then steps frames until btl_pha or gamPha reaches
 * the step of interest. Others call a single phase function directly, to watch one step without
 * the rest of the frame. Tests that enter from a monster group call the PhaBtlInit functions in
 * their running order, since each phase prepares what the next one uses.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/command_step.h"
#include "battle/flow/enemy/enemy_state.h"
#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/phases.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tickers.h"
#include "battle/flow/turn_steps.h"
#include "battle/flow/tutorial.h"
#include "effects/effect_ids.h"
#include "effects/transitions.h"
#include "effects/work_table.h"
#include "engine/graphics/camera.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "menus/driver.h"
#include "shell/packed_values.h"
#include "shell/phases/steps.h"
#include "shell/random.h"
#include "support/battle_fixture.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

// Fixture for battles that begin at the first command with a predictable hand.
class TurnsTest : public BattleTest {
 protected:
  void Start(const std::vector<Member>& members, const std::vector<Foe>& foes) {
    StartBattle(members, foes);
    // The deck is replaced before the run to the command step, because the opening hand is drawn
    // on the way there. Ten copies of card 0 make the hand the same whatever the shuffle.
    SetDeck(std::vector(10, 0));
    RunToCommand();
  }

  // Knocks a battler out and then ends the action, since the outcome is judged in the action's
  // end. On return btl_pha holds the verdict: defeat, reward or the next turn.
  void FellAndJudge(int battler) {
    BtlDeathSet(game, battler, knock_out::kOrdinary);
    EndAction(game);
    RunUntil([&] { return app.btl_pha != BattleStep::kActionEnd; });
  }

  // Hit points are saved in two script variables, a low and a high part, each indexed by
  // character.
  int SavedHp(int character) {
    return sint_get2(app.scr_hensu, var::kHpLow + character, var::kHpHigh + character);
  }
};

TEST_F(TurnsTest, ATurnBringsFiveCardsAndThreeManaAndTheEnemyDoesWhatItPlanned) {
  Start({{}}, {{}});
  EXPECT_EQ(GetTefudaNum(game), 5);
  EXPECT_EQ(app.btl_ply_mana[0], 3);
  // Taken before the turn ends, so that the loss is compared with the plan that stood while the
  // player was choosing.
  const int expected = app.btl_emy_act_keep[0][enemy_plan::kDamage];
  EXPECT_GT(expected, 0);

  EndTurn();
  EXPECT_EQ(app.btl_chr_hp[0], 50 - expected);
  EXPECT_EQ(app.btl_chr_turn[0], 2);
  EXPECT_EQ(GetTefudaNum(game), 5);
  // The five unplayed cards went to the graveyard and the other five of the ten were drawn, so no
  // reshuffle has emptied it yet.
  EXPECT_EQ(Graveyard(game).size(), 5);
}

TEST_F(TurnsTest, ACardIsPaidForAndTheSameTurnGoesOn) {
  Start({{}}, {{}});
  app.tefudaIdx = 0;
  ASSERT_TRUE(BtlUseCardRequest(game, kFirstEnemyArea, false));
  // Waiting for the turn start first makes sure the card's action has left the command step before
  // the run to the next command.
  RunUntil(BattleStep::kTurnStart);
  RunToCommand();
  EXPECT_EQ(app.btl_chr_hp[kFoe], 30 - 8);
  EXPECT_EQ(app.btl_ply_mana[0], 2);
  EXPECT_EQ(Graveyard(game).size(), 1);
  // The turn count is still 1: the card cost one mana and dealt 8, but did not end the turn.
  EXPECT_EQ(app.btl_all_trun, 1);
}

TEST_F(TurnsTest, PoisonOfThreeDealsThreeTwoOne) {
  Start({{.hp = 500}}, {{}});
  Inflict(kFoe, param_change::kPoison, 3);
  // The losses are 3, 2 and 1, so 30 falls to 27, 25 and 24; the fourth turn finds the poison
  // spent. The hero's 500 hit points outlast the enemy's blows meanwhile.
  for (int hp : {27, 25, 24, 24}) {
    EndTurn();
    EXPECT_EQ(app.btl_chr_hp[kFoe], hp);
  }
}

TEST_F(TurnsTest, AFlinchingEnemyLosesATurn) {
  Start({{}}, {{}});
  // A flinch of one turn: the first enemy turn is lost and the second one lands.
  HirumuSet(game, kFoe, 0, 1);
  EndTurn();
  EXPECT_EQ(app.btl_chr_hp[0], 50);
  EndTurn();
  EXPECT_LT(app.btl_chr_hp[0], 50);
}

TEST_F(TurnsTest, APetrifiedActorDoesNotStallTheBattle) {
  Start({{}}, {{}});
  Tap(_KEY_DIR_0);
  RunUntil(BattleStep::kTurnStart);
  // Petrified after the player has ended the turn, so the enemy's own turn comes up while it
  // cannot act. A stalled battle would never reach the next command.
  app.btl_chr_stat[kFoe] = ailment::kPetrified;
  BtlStatusCounterSet(game, kFoe, status_counter::kPetrified, 9, 9);
  RunToCommand();
  EXPECT_EQ(app.btl_chr_hp[0], 50);
}

// The end of a lost action waits for its message, however long the message stays.
TEST_F(TurnsTest, TheMessageOfALostActionHoldsTheEndOfTheAction) {
  Start({{}}, {{}});
  EndAction(game);
  app.btl_moji_flg = battle_message::kPetrified;
  app.btlCountTime = 0;
  // The action's end is stepped by itself, so nothing else in a battle frame can take the message
  // down.
  for (int frame = 0; frame < 3; ++frame) BtlPhaEnd(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kActionEnd);
  EXPECT_EQ(app.btlPhaEndChk, ActionEndStage::kMessages);
  EXPECT_TRUE(app.non_act_flg);

  app.btl_moji_flg = 0;
  BtlPhaEnd(game);
  EXPECT_NE(app.btlPhaEndChk, ActionEndStage::kMessages);
}

// The haste that a turn's end brings is awaited like the action's own effects.
TEST_F(TurnsTest, TheBattleWaitsForTheHasteOfATurnsEnd) {
  Start({{}}, {{}});
  app.isTurnEnd = app.end_kasoku_flg = true;
  app.end_kasoku_num = 20;
  EndAction(game);
  // The limit of ten frames turns an endless wait into a failed assertion instead of a hang.
  for (int frame = 0; frame < 10 && app.btl_pha == BattleStep::kActionEnd; ++frame) BtlPhaEnd(game);
  ASSERT_NE(app.btl_pha, BattleStep::kActionEnd);
  // The haste is counted among the first class of requests and not the second. Its effect class
  // has to match, because the ending effect lowers the counter of its own class and the battle
  // waits for that counter.
  EXPECT_EQ(game.req_efe_idx, 1);
  EXPECT_EQ(game.req_efe_idx2, 0);
  const auto& numbers = game.shared_data.efe_buff_data_efe_no;
  EXPECT_NE(std::ranges::find(numbers, fx::kAwaitedHaste), numbers.end());
  EXPECT_EQ(EffectWorkOf(game, fx::kAwaitedHaste).effect_class, EffectClass::kFirst)
      << "its end lowers the counter that the turn's end raised";
}

TEST_F(TurnsTest, AnEnemyThatActsTwiceDoesSoInEveryTurn) {
  Start({{.hp = 500}}, {{.traits = monster_trait::kActsTwice}});
  const int blow = app.btl_emy_act_keep[0][enemy_plan::kDamage];
  EndTurn();
  EndTurn();
  // Two turns of two blows each make four; the hero's 500 hit points keep the battle going through
  // them.
  EXPECT_EQ(app.btl_chr_hp[0], 500 - 4 * blow);
}

TEST_F(TurnsTest, AChangeRotatesTheRowsAndCostsItsMana) {
  // The higher agility lets member 0 act first, so the change is paid from mana[0].
  Start({{.agility = 20}, {}}, {{}});
  Tap(_KEY_DIR_6);
  EXPECT_EQ(app.btl_chr_pos[0], battle_row::kBack);
  EXPECT_EQ(app.btl_chr_pos[1], battle_row::kFront);
  EXPECT_EQ(app.btl_ply_mana[0], 2);

  // Without mana the same key leaves the rows as they are.
  app.btl_ply_mana[0] = 0;
  Tap(_KEY_DIR_6);
  EXPECT_EQ(app.btl_chr_pos[0], battle_row::kBack);
}

TEST_F(TurnsTest, TheOrderBarSlidesInAShortCutBattleToo) {
  Start({{}}, {{}});
  app.btl_short_cut_num = 20;
  Tap(_KEY_DIR_0);
  // This wait is the check itself: it ends only if the order bar is seen moving despite the short
  // cut.
  RunUntil([&] { return IsBtlActIconMove(game); });
  RunToCommand();
  EXPECT_EQ(app.btl_chr_turn[0], 2);
}

TEST_F(TurnsTest, EnemiesGrowStrongerWhenTimeRunsOut) {
  // The map is chosen before the battle starts, because the start sets the countdown from it.
  app.scr_hensu[var::kMap] = kFirstTimedMap;
  Start({{.hp = 500}}, {{}});
  EXPECT_EQ(app.btlEmyPowerUpCnt, 10);
  // The count of 10 lasts five full turns here, so the level is still 0 after four and becomes 1
  // with the fifth.
  for (int turn = 0; turn < 4; ++turn) EndTurn();
  EXPECT_EQ(app.btlEmyPowerUpLv, 0);
  EndTurn();
  EXPECT_EQ(app.btlEmyPowerUpLv, 1);
}

TEST_F(TurnsTest, AWinWritesGoldAndHitPointsAndTheFallenLeaveWithOne) {
  Start({{.agility = 20}, {}}, {{.experience = 30, .gold = 12}});
  const int experience = app.scr_hensu[var::kPartyExp];
  app.btl_chr_hp[0] = 41;
  // Member 1 falls without a judgement of its own; the enemy's fall below ends the action and
  // settles the battle with one member standing.
  BtlDeathSet(game, 1, knock_out::kOrdinary);
  FellAndJudge(kFoe);
  ASSERT_EQ(app.btl_pha, BattleStep::kRewardSetUp);
  RunUntil(BattleStep::kRewardPick);
  // Jumps over the choice of a reward, which would wait for the player, to the step that follows
  // the chest.
  app.btl_pha = BattleStep::kChestDissolve;
  RunUntil([&] { return app.gamPha == Phase::kBattleEndInit; });
  // The end is set up before it is run; the run writes the hit points back and chooses the
  // labyrinth step.
  PhaBtlEndInit(game);
  PhaBtlEndCtrl(game);

  EXPECT_EQ(sint_get(app.scr_hensu, var::kGold), 12);
  EXPECT_EQ(app.btl_get_exp, 30);
  EXPECT_EQ(app.scr_hensu[var::kPartyExp], experience + 30);
  EXPECT_EQ(SavedHp(0), 41);
  // The fallen member had no hit points left but is saved with 1.
  EXPECT_EQ(SavedHp(1), 1);
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kBackToMap);
}

TEST_F(TurnsTest, ADefeatTurnsThePageOfHintsAndEndsTheRun) {
  // 9 is the last hint, so the defeat turns the page round to 0.
  app.scr_hensu[var::kGameOverHint] = 9;
  Start({{}}, {{}});
  FellAndJudge(0);
  ASSERT_EQ(app.btl_pha, BattleStep::kDefeat);
  // Marks the closing transition as finished by hand, so that one step is enough to move the
  // defeat on.
  app.efe_draw_flg = transition::kEnded;
  StepBattle();
  EXPECT_EQ(app.scr_hensu[var::kGameOverHint], 0);
  PhaBtlEndCtrl(game);
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kRunEnd);
}

// The defeat hears its keys from its 22nd frame on, however long the player lingers there.
TEST_F(TurnsTest, TheDefeatHearsKeysAfterItsFirstFramesForGood) {
  // Reports whether a key was heard: a heard key starts a transition, which makes efe_draw_flg
  // nonzero. The key is set again on each call because it counts as a fresh press.
  const auto press = [&] {
    app.joyTrg = _KEY_DIR_SELECT;
    StepBattle();
    return app.efe_draw_flg != 0;
  };
  Start({{}}, {{}});
  FellAndJudge(0);
  ASSERT_EQ(app.btl_pha, BattleStep::kDefeat);
  for (int frame = 0; frame < 21; ++frame) ASSERT_FALSE(press()) << "frame " << frame;
  EXPECT_TRUE(press());

  // The flag from the earlier press is cleared, or the next check would pass without a key being
  // heard.
  app.efe_draw_flg = 0;
  // The frame counter is put at its largest value. If the next frame wrapped it to a negative
  // number, the defeat would seem to be in its first frames again and ignore the key.
  app.btlCountTime = std::numeric_limits<int16_t>::max();
  StepBattle();
  EXPECT_TRUE(press());
}

TEST_F(TurnsTest, APetrifiedPartyHasLost) {
  Start({{.agility = 20}, {}}, {{}});
  // Member 1 keeps its hit points but cannot act, so once member 0 falls nobody is left to fight.
  app.btl_chr_stat[1] = ailment::kPetrified;
  FellAndJudge(0);
  EXPECT_EQ(app.btl_pha, BattleStep::kDefeat);
}

TEST_F(TurnsTest, ThePartyCannotLoseInTheTutorial) {
  app.scr_hensu[var::kMap] = kTutorialMap;
  Start({{}}, {{}});
  FellAndJudge(0);
  EXPECT_EQ(app.btl_pha, BattleStep::kTurnStart);
  // The fallen hero is back with half of the 50 hit points, and the battle goes on with the next
  // turn.
  EXPECT_EQ(app.btl_chr_hp[0], 25);
}

TEST_F(TurnsTest, AForcedWinFellsEveryEnemy) {
  Start({{}}, {{}, {}});
  app.skill_syuuen_flg = true;
  // The forced win is picked up from the draw wait, so the battle is placed there instead of
  // playing a card.
  app.btl_pha = BattleStep::kDrawWait;
  RunUntil(BattleStep::kRewardSetUp);
  EXPECT_EQ(app.btl_emy_death_cnt, 2);
}

TEST_F(TurnsTest, AGroupFromItsVariableOpensWithFiveCardsThreeManaAndEveryIntent) {
  constexpr int kFirstGroup = 4;
  FormParty({{}, {}, {}});
  SetDeck(std::vector(10, 0));
  app.scr_hensu[var::kMonsterGroup] = kFirstGroup;
  // These phases are called in their running order: common values, retry state, images, data,
  // party, enemies and the last data. The final one hands gamPha over to the battle itself.
  PhaBtlInit(game);
  PhaBtlRetryInit(game);
  PhaBtlInitImg(game);
  PhaBtlInitData(game);
  PhaBtlInitPlyMake(game, false);
  PhaBtlInitEmyMake(game, false);
  PhaBtlInitData2(game);
  ASSERT_EQ(app.gamPha, Phase::kBattle);
  RunToCommand();

  EXPECT_EQ(GetTefudaNum(game), 5);
  EXPECT_EQ(app.btl_ply_mana[ActingBattler(game)], 3);
  ASSERT_GT(app.btl_emy_max, 0);
  for (int enemy = 0; enemy < app.btl_emy_max; ++enemy) {
    const auto& plan = app.btl_emy_act_keep[enemy];
    // An enemy may plan a skill or a plain attack; the damage is checked just for the attack, as a
    // skill need not deal any.
    EXPECT_TRUE(plan[enemy_plan::kAction] == battle_action::kSkill ||
                plan[enemy_plan::kAction] == battle_action::kEnemyAttack)
        << enemy;
    if (plan[enemy_plan::kAction] == battle_action::kEnemyAttack) {
      EXPECT_GT(plan[enemy_plan::kDamage], 0) << enemy;
    }
  }
}

// Entering the special battle from a zoomed field keeps the zoom, turns shadows off, clears the
// battle camera to a colour when asked and sets the field work and screen-cover values.
TEST_F(TurnsTest, TheBattleEntryKeepsTheFieldZoomAndResetsTheFieldValues) {
  FormParty({{}});
  app.scr_hensu[var::kMonsterGroup] = kTreasureBoxGroup;
  app.scr_hensu[var::kFieldWork] = 0;
  app.scr_flg[flag::kScreenCover] = 1;
  app.cameraClearSetFlg = true;
  game.layer_zoom[1] = 1.5F;
  PhaBtlInit(game);
  EXPECT_EQ(app.gamPha, Phase::kBattleRetry);
  // The field's zoom is put aside in bk_layer_zoom while the battle runs with the layer at 1.
  EXPECT_FLOAT_EQ(app.bk_layer_zoom, 1.5F);
  EXPECT_FLOAT_EQ(game.layer_zoom[1], 1.0F);
  EXPECT_TRUE(app.shadowOffBtlFlg);
  EXPECT_THAT(app.keepRandTblIdx, testing::Each(-1));
  PhaBtlRetryInit(game);
  EXPECT_EQ(app.gamPha, Phase::kBattleInitImages);
  EXPECT_EQ(app.jidou_muki, -1);
  EXPECT_EQ(app.scr_hensu[var::kFieldWork], 2);
  EXPECT_EQ(app.scr_flg[flag::kScreenCover], 0);
  ASSERT_NE(game.gcamtblComp[1], nullptr);
  EXPECT_EQ(game.gcamtblComp[1]->clear_mode, engine::ClearMode::kSolidColor);
  EXPECT_EQ(PartyOutModelDeleteCtrl(), 0);
  // Real shadows need both the switch and quality 2; lowering either one is enough to turn them
  // off.
  for (const auto& [use, quality, real] :
       {std::tuple{true, 2, true}, {true, 1, false}, {true, 0, false}, {false, 2, false}}) {
    game.shadow_use_flg = use;
    app.sys_save[sys::kQuality] = quality;
    EXPECT_EQ(IsRealShadowDraw(game), real) << use << quality;
  }
}

TEST_F(TurnsTest, ABattleFromTheTablesIsFoughtToItsEnd) {
  FormParty({{}, {}, {}});
  app.scr_hensu[var::kMonsterGroup] = 13;
  PhaBtlInit(game);
  PhaBtlRetryInit(game);
  PhaBtlInitImg(game);
  PhaBtlInitData(game);
  PhaBtlInitPlyMake(game, false);
  PhaBtlInitEmyMake(game, false);
  PhaBtlInitData2(game);
  ASSERT_EQ(app.gamPha, Phase::kBattle);
  // The deck is replaced after the set-up but before the first frame, hence before any hand is
  // drawn.
  SetDeck(std::vector(10, 0));

  // The frame limit ends the test if the battle never does; battle_flg drops once the fight is
  // over.
  for (int frame = 0; frame < 20000 && app.battle_flg; ++frame) {
    const int actor = ActingBattler(game);
    // Acts for the player just when a party member is to choose and no card is already being used.
    // A second request would otherwise go in while the first is still running.
    if (app.btl_pha == BattleStep::kCommand && !IsEnemy(game, actor) &&
        app.btl_keep_use_card_idx == 0) {
      app.tefudaIdx = 0;
      // An actor without mana ends the turn by a tap. One whose action is fixed is left alone
      // until the battle has carried it out.
      if (app.btl_ply_mana[actor] == 0) {
        app.joyOldOffTrg = _KEY_DIR_0;
      } else if (!(app.btl_chr_flg[actor] & chr_flg::kActionFixed)) {
        BtlUseCardRequest(game, app.btl_cash_area_idx, false);
      }
    }
    StepBattle();
  }
  EXPECT_EQ(app.btl_pha, BattleStep::kRewardSetUp);
  EXPECT_EQ(app.btl_emy_death_cnt, 3);
}

// Enemies that fall outside the party's own actions (to their own skills or to what strikes
// back) must still end the battle.
class WornDownTest : public TurnsTest, public ::testing::WithParamInterface<int> {};

TEST_P(WornDownTest, EnemiesAtOneHitPointStillEndTheBattle) {
  const int group = GetParam();
  FormParty({{}, {}, {}});
  app.scr_hensu[var::kMonsterGroup] = group;
  PhaBtlInit(game);
  PhaBtlRetryInit(game);
  PhaBtlInitImg(game);
  PhaBtlInitData(game);
  PhaBtlInitPlyMake(game, false);
  PhaBtlInitEmyMake(game, false);
  PhaBtlInitData2(game);
  ASSERT_EQ(app.gamPha, Phase::kBattle);
  SetDeck(std::vector(10, 0));

  for (int frame = 0; frame < 20000 && app.battle_flg; ++frame) {
    for (int battler = 0; battler < app.btl_chr_max; ++battler) {
      // Fallen battlers are skipped, since setting their hit points would bring them back and the
      // battle could not end.
      if (!HasHp(game, battler)) continue;
      int32_t& hp = app.btl_chr_hp[battler];
      // Each frame holds living enemies at one hit point, so any damage fells them, and refills
      // the party so that it cannot lose.
      hp = IsEnemy(game, battler) ? std::min(hp, 1) : app.btl_chr_hp_max[battler];
    }
    const int actor = ActingBattler(game);
    if (app.btl_pha == BattleStep::kCommand && !IsEnemy(game, actor) &&
        app.btl_keep_use_card_idx == 0) {
      app.tefudaIdx = 0;
      if (app.btl_ply_mana[actor] == 0) {
        app.joyOldOffTrg = _KEY_DIR_0;
      } else if (!(app.btl_chr_flg[actor] & chr_flg::kActionFixed)) {
        BtlUseCardRequest(game, app.btl_cash_area_idx, false);
      }
    }
    StepBattle();
  }
  EXPECT_FALSE(
      std::ranges::any_of(EnemyBattlers(game), [&](int enemy) { return HasHp(game, enemy); }));
  // The loop may stop in either step, depending on whether the win's effect is still being waited
  // for.
  EXPECT_TRUE(IsStepAmong(app.btl_pha, {BattleStep::kRewardSetUp, BattleStep::kWinEffectWait}))
      << static_cast<int>(app.btl_pha) << " with " << app.btl_emy_max << " enemies counted";
}

INSTANTIATE_TEST_SUITE_P(MountainAndCastle, WornDownTest, ::testing::Values(10, 22, 254));

TEST_F(TurnsTest, ASceneIsPlayedOnceBeforeTheFirstTurn) {
  // Set before the start, as both flags are read on the way to the first turn.
  app.isScenarioMode = app.isDEventMode = true;
  StartBattle();
  RunUntil([&] { return app.gamPha == Phase::kField; });
  EXPECT_EQ(app.dungeonPha, LabyrinthStep::kEventOpen);
  // Returns to the battle by hand, as if the scene had ended. Had the scene not been marked as
  // played, the turns that follow would leave for the field again.
  app.gamPha = Phase::kBattle;
  app.btl_pha = BattleStep::kTurnBanner;
  SetDeck(std::vector(10, 0));
  RunToCommand();
  EndTurn();
  EXPECT_EQ(app.gamPha, Phase::kBattle);
}

TEST_F(TurnsTest, AKeyGuideInterruptsTheTurnAndStoresItsAnswer) {
  app.scr_hensu[var::kBattleKey] = 0;
  StartBattle();
  RunUntil(BattleStep::kKeyGuide);
  Tap(_KEY_DIR_1);
  EXPECT_EQ(app.btl_pha, BattleStep::kKeyGuide) << "the first tap only moves the cursor";
  Tap(_KEY_DIR_1);
  EXPECT_EQ(app.btl_pha, BattleStep::kTurnBanner);
  EXPECT_EQ(app.sys_save[sys::kCardUseMode], 1);
  // Once answered, the guide does not open a second time.
  EXPECT_FALSE(BtlKeySetInit(game, key_guide::kCardUse));
}

TEST_F(TurnsTest, AKeyGuideTakesTheOtherOptionWhenItIsTappedAndConfirmedAtOnce) {
  app.scr_hensu[var::kBattleKey] = 0;
  StartBattle();
  RunUntil(BattleStep::kKeyGuide);
  // The tap and the confirmation arrive in the same call. The tap has to move the cursor first, or
  // the confirmation would store the option it stood on, 0.
  app.joyOldOffTrg = _KEY_DIR_1;
  app.joyTrg = _KEY_DIR_SELECT;
  BtlKeySetCtrl(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kTurnBanner);
  EXPECT_EQ(app.sys_save[sys::kCardUseMode], 1);
}

// The enemies' hand removal draws its two numbers whatever the hand holds.
TEST_F(TurnsTest, TheEnemiesHandRemovalDrawsTwiceEvenFromAnEmptyHand) {
  constexpr std::array<int64_t, 4> kSeed{11, 22, 33, 44};
  // Runs one command step in a new battle from a fixed seed and returns the seed left behind,
  // which tells how many numbers were drawn. The seed is set after Start, whose own draws would
  // otherwise count.
  const auto seed_after_command = [&](std::vector<int> hand, bool removal) {
    Start({{}}, {{}});
    SetHand(hand);
    app.btl_emy_tefuda_delete_flg[0] = removal;
    app.turn_tefuda_delete_flg = false;
    set_seed(game, kSeed);
    StepCommand(game);
    std::array<int64_t, 4> seed{};
    get_seed(game, seed);
    return seed;
  };
  // A step without the removal gives the seed to compare with. Two more draws from there must give
  // the seed that the removal leaves.
  const auto plain = seed_after_command({}, false);
  for (const auto& hand : {std::vector<int>{}, std::vector<int>{0}, std::vector<int>{0, 0, 0}}) {
    const auto removed = seed_after_command(hand, true);
    EXPECT_TRUE(app.turn_tefuda_delete_flg);
    // Two cards go at most: hands of 0, 1 and 3 leave 0, 0 and 1. For an empty hand the unsigned 0
    // - 2 becomes -2 as an int, which max raises to 0.
    EXPECT_EQ(GetTefudaNum(game), std::max<int>(0, hand.size() - 2));
    set_seed(game, plain);
    srnd(game);
    srnd(game);
    std::array<int64_t, 4> expected{};
    get_seed(game, expected);
    EXPECT_EQ(removed, expected) << hand.size() << " cards";
  }
}

// A locked slot holds no card: the two discards pass over it and take the cards on either side.
TEST_F(TurnsTest, TheEnemiesHandRemovalPassesOverLockedSlots) {
  // Several seeds vary the draws, so a pick that could land on a locked slot has more chances to
  // show.
  for (int64_t seed = 1; seed <= 8; ++seed) {
    Start({{}}, {{}});
    SetHand({kLockedSlot, 0, kLockedSlot, 1});
    app.btl_emy_tefuda_delete_flg[0] = true;
    app.turn_tefuda_delete_flg = false;
    set_seed(game, std::array<int64_t, 4>{seed, 22, 33, 44});
    StepCommand(game);
    EXPECT_EQ(app.btl_ply_tefuda_card, (std::array<int16_t, kHandSlots>{
                                           kLockedSlot, kNoCard, kLockedSlot, kNoCard, kNoCard}))
        << "seed " << seed;
  }
}

// While a chart, a key guide, an enemy pick or a card's entry holds the screen, no command is
// taken.
TEST_F(TurnsTest, TheCommandStepWaitsWhileSomethingElseHoldsTheScreen) {
  // The last entry holds nothing and serves as the control: with it the same tap must end the
  // turn.
  const std::vector<std::function<void()>> holds{
      [&] { app.menu_chart_mode = 0; },
      [&] { app.btl_pha = BattleStep::kKeyGuide; },
      [&] { app.isTargetSelectionMode = true; },
      [&] { app.btl_ply_card_draw_time[2] = 3; },
      [] {},
  };
  for (size_t row = 0; row < holds.size(); ++row) {
    // Clears what the previous row left behind, or Start would not reach the command step.
    app.menu_chart_mode = kNoChart;
    app.isTargetSelectionMode = false;
    Start({{}}, {{}});
    ASSERT_EQ(app.btl_pha, BattleStep::kCommand) << row;
    holds[row]();
    // Read after the hold is applied, because the key guide's row changes the step itself.
    const BattleStep step = app.btl_pha;
    app.btl_com_dat = 0;
    app.joyOldOffTrg = _KEY_DIR_0;
    BtlPlyCommandCtrl(game);
    const bool waits = row + 1 < holds.size();
    EXPECT_EQ(app.isTurnEnd, !waits) << row;
    EXPECT_EQ(app.btl_com_dat, waits ? 0 : command_kind::kChoosing) << row;
    if (waits) {
      EXPECT_EQ(app.btl_pha, step) << row;
    }
  }
}

// A battle that a script's function opened hands its result back and stops the music; a battle
// that asks for it, or an arena fight, is saved on the way out.
TEST_F(TurnsTest, TheBattleEndAnswersItsCallerAndAsksForTheSave) {
  struct Case {
    int call;
    bool save_flag, arena, saved;
  };
  // With call 3 the result becomes 1, the music number -1 and no key wait is set. With call 0 the
  // music stays at 4 and keys wait 12 frames.
  for (const auto [call, save_flag, arena, saved] : {Case{0, false, false, false},
                                                     {3, false, false, false},
                                                     {0, true, false, true},
                                                     {0, false, true, true}}) {
    Start({{}}, {{}});
    app.scr_hensu[var::kFunctionResult] = call;
    app.scr_flg[flag::kSaveAfterBattle] = save_flag;
    app.scr_flg[flag::kArenaActive] = arena;
    game.game_q_save_flg = false;
    game.shared_data.bgm_no = 4;
    app.joy_wait = 0;
    PhaBtlEndCtrl(game);
    EXPECT_EQ(app.scr_hensu[var::kFunctionResult], call == 0 ? 0 : 1) << call;
    EXPECT_EQ(game.shared_data.bgm_no, call == 0 ? 4 : -1) << call;
    EXPECT_EQ(app.joy_wait, call == 0 ? 12 : 0) << call;
    EXPECT_EQ(game.game_q_save_flg, saved) << save_flag << arena;
    // The request to save holds for one battle and is cleared whether or not it was set.
    EXPECT_EQ(app.scr_flg[flag::kSaveAfterBattle], 0);
    EXPECT_EQ(app.gamPha, Phase::kBattleReturn);
    // Cleared so that the next row's Start does not open with the arena active.
    app.scr_flg[flag::kArenaActive] = 0;
  }
}

// A chart interrupts the step and keeps the first while it shows; its pages turn on a confirm
// key, a tap or the back key after five quiet frames, and it is seen once its last page is passed.
TEST_F(TurnsTest, AChartTurnsItsPagesAndIsShownOnce) {
  StartBattle();
  sint_set(app.scr_hensu, var::kChartsShown, 0);
  app.btl_pha = BattleStep::kTurnBanner;
  app.sftKeyNum = 7;
  ASSERT_TRUE(BtlChartSet(game, chart::kSheepCards));
  EXPECT_EQ(app.btl_pha, BattleStep::kChart);
  EXPECT_EQ(app.kepp_btl_pha, BattleStep::kTurnBanner);
  EXPECT_EQ(app.menu_chart_mode, chart::kSheepCards);
  EXPECT_EQ(app.menu_chart_cnt, 0);
  EXPECT_EQ(app.chartWait, 0);
  // The second request still answers true, since a chart holds the screen, but it does not replace
  // the one shown.
  EXPECT_TRUE(BtlChartSet(game, chart::kFormation));
  EXPECT_EQ(app.menu_chart_mode, chart::kSheepCards);
  BtlChartCtrl(game, false);
  EXPECT_EQ(app.menu_chart_cnt, 0);
  app.joyTrg = _KEY_DIR_SELECT;
  BtlChartCtrl(game, false);
  EXPECT_EQ(app.menu_chart_cnt, 1);
  EXPECT_EQ(app.chartWait, 5);
  // The key is still set, yet these five calls just count chartWait down from 5 to 0. The page
  // turns again on the call after them.
  for (int i = 0; i < 5; ++i) BtlChartCtrl(game, false);
  EXPECT_EQ(app.menu_chart_cnt, 1);
  EXPECT_EQ(app.chartWait, 0);
  app.joyTrg = 0;
  app.joyOldOffTrg = _KEY_DIR_0;
  BtlChartCtrl(game, false);
  EXPECT_EQ(app.menu_chart_cnt, 2);
  app.joyOldOffTrg = 0;
  // The back key takes the counter from 2 to 5, and passing the fifth page closes the chart.
  // chartWait is cleared each time to skip the quiet frames.
  for (int page = 3; page <= 5; ++page) {  // the sheep-card chart has five pages
    app.chartWait = 0;
    BtlChartCtrl(game, true);
  }
  EXPECT_EQ(app.btl_pha, BattleStep::kTurnBanner);
  EXPECT_EQ(app.menu_chart_mode, -1);
  EXPECT_EQ(app.menu_chart_cnt, -1);
  // The soft key put away while the chart was open is asked for again on closing.
  EXPECT_EQ(app.sftKeyChg, 7);
  EXPECT_EQ(app.sftKeyNum, 0);
  EXPECT_FALSE(menu_chart_check(game, chart::kSheepCards));
  EXPECT_TRUE(menu_chart_check(game, chart::kFormation));
  EXPECT_FALSE(BtlChartSet(game, chart::kSheepCards));
  EXPECT_EQ(app.btl_pha, BattleStep::kTurnBanner);
}

// The second key guide waits out its quiet frames, turns with left and right, and stores the
// target-selection mode.
TEST_F(TurnsTest, TheSecondKeyGuideTurnsWithLeftAndRightAndStoresTheTargetMode) {
  StartBattle();
  app.scr_hensu[var::kBattleKey] = key_guide::kTargeting;
  app.btl_pha = BattleStep::kTurnBanner;
  // Only the guide that kBattleKey stands at may open, so asking for the first one is refused.
  EXPECT_FALSE(BtlKeySetInit(game, key_guide::kCardUse));
  ASSERT_TRUE(BtlKeySetInit(game, key_guide::kTargeting));
  EXPECT_EQ(app.btl_pha, BattleStep::kKeyGuide);
  EXPECT_EQ(app.selAsk, 0);
  // Two quiet frames swallow the two confirmations below, so the guide stays open.
  app.chartWait = 2;
  app.joyTrg = _KEY_DIR_SELECT;
  BtlKeySetCtrl(game);
  BtlKeySetCtrl(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kKeyGuide);
  app.joyTrg = 0;
  app.joyCnt = _KEY_DIR_RIGHT;
  BtlKeySetCtrl(game);
  EXPECT_EQ(app.selAsk, 1);
  app.joyCnt = _KEY_DIR_LEFT;
  BtlKeySetCtrl(game);
  EXPECT_EQ(app.selAsk, 0);
  // Left is still held and the cursor stands on option 0, so it wraps round to 1. That is the
  // value the confirmation stores.
  BtlKeySetCtrl(game);
  app.joyCnt = 0;
  app.joyTrg = _KEY_DIR_SELECT;
  BtlKeySetCtrl(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kTurnBanner);
  EXPECT_EQ(app.sys_save[sys::kBattleSelection], 1);
  EXPECT_EQ(app.scr_hensu[var::kBattleKey], 2);
}

}  // namespace

}  // namespace cathedrion
