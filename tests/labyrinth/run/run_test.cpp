/*
 * Plays whole stretches of a labyrinth run through its real entry points: starting, choosing and
 * winning squares, changing floors, resuming from the auto-save and leaving through the result.
 * Most checks read the game variables, since these are what the auto-save keeps, while the step
 * and dialog flags live in app. The fixture's helpers stand in for a restart, a won battle, a
 * beaten last boss and a closed result screen. Later tests set a step directly and ask which
 * header buttons, charts or maps are accepted there.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "battle/cards/piles/pile.h"
#include "data/labyrinth_tables.h"
#include "economy/currencies.h"
#include "economy/secret_room.h"
#include "field/player/forced_save.h"
#include "labyrinth/events/event_state.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/events/presentation.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/result/records.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/result/run_statistics.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/run/battle_header.h"
#include "labyrinth/run/sheep_cards.h"
#include "shell/party/parameters.h"
#include "support/labyrinth_fixture.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"

namespace cathedrion {
namespace {

using enum LabyrinthStep;

class RunTest : public LabyrinthTest {
 protected:
  // The per-labyrinth words are indexed from the first labyrinth map, so this offset is added to
  // each counter's base.
  static constexpr int kLabyrinth = kOrdinaryMap - kFirstLabyrinthMap;

  // As after a restart of the program: all that is left is the auto-save.
  void Resume() {
    // The variables must be restored before DungeonMenuInit, which picks the run up from them.
    // Only the RunState and FloorState parts of app are reset; its other members keep their
    // values.
    vars = AutoSaved();
    static_cast<RunState&>(app) = {};
    static_cast<FloorState&>(app) = {};
    DungeonMenuInit(game, false);
  }

  // No battle is fought. Taking a battle square leaves the field phase, so the phase is set back
  // by hand before the square is finished.
  void WinSquare() {
    app.dungeonPha = kSquareChoice;
    TakeSquare(square::kBattle, 10);
    app.gamPha = Phase::kField;
    DungeonAdvanceCell(game);
  }

  // Floors count from 0, so the last one is the maximum less 1. Advancing from its boss column
  // ends the run as a clear.
  void WinLastBoss() {
    vars[var::kLabyrinthFloor] = GetDungeonKaisouMax(game, kLabyrinth, false) - 1;
    vars[var::kLabyrinthColumn] = kBossColumn;
    DungeonAdvanceCell(game);
  }

  // Leaving takes two calls: the first finds the transition still running and keeps the run marked
  // as resumable, and the second, after the transition is flagged as ended, finishes it.
  void LeaveThroughResult() {
    DungeonResultInit(game);
    DungeonResultEnd(game, false);
    ASSERT_EQ(vars[var::kLabyrinthResumed], 1) << "the result screen is still up";
    app.efe_draw_flg = transition::kEnded;
    DungeonResultEnd(game, false);
  }
};

TEST_F(RunTest, ANewRunStartsWithCarriedGoldOnlyOnce) {
  // A run starts with 50 gold of its own, so the first has 50 + 120 = 170. The second has 50
  // again, because the carried gold was used up.
  vars[var::kCarriedGold] = 120;
  StartRun();
  EXPECT_EQ(RunGold(game), 170);
  const int normal_hp = chr_para_get(game, 0, party_parameter::kMaxHp);
  // The maximum read just before belongs to the other difficulty; at difficulty 0 the party must
  // start 10 HP above it.
  app.scr_flg[flag::kDifficulty] = 0;
  StartRun();
  EXPECT_EQ(RunGold(game), 50);
  EXPECT_EQ(chr_para_get(game, 0, party_parameter::kHp), normal_hp + 10);
}

TEST_F(RunTest, EachKindOfSquareLeadsToItsStep) {
  const std::pair<int, LabyrinthStep> cases[] = {{square::kBattle, kBattle},
                                                 {square::kRareTreasure, kTreasureOpen},
                                                 {square::kTicketTreasure, kTreasureOpen},
                                                 {square::kEvent, kEventOpen},
                                                 {square::kBargainShop, kShopOpen},
                                                 {square::kBlacksmith, kBlacksmithOpen},
                                                 {square::kRest, kRestOpen},
                                                 {square::kAltar, kAltarOpen},
                                                 {square::kStoryShop, kEventOpen},
                                                 {square::kStoryBoss, kBattle}};
  for (const auto& [kind, step] : cases) {
    SCOPED_TRACE(kind);
    StartRun();
    // The flag is cleared on each pass, so a story square must raise it itself. The test relies on
    // the story kinds being numbered from kStoryEvent upwards.
    app.isScenarioMode = false;
    TakeSquare(kind, 10);
    EXPECT_EQ(app.gamPha == Phase::kField, step != kBattle);
    EXPECT_EQ(app.isScenarioMode, kind >= square::kStoryEvent);
    EXPECT_TRUE(RunUntil(step));
  }
}

TEST_F(RunTest, ASquareOfNoKnownKindStartsNothing) {
  // The two kinds are a square already taken and the number just past the last story kind.
  for (const int kind : {square::kTaken, square::kStoryAltar + 1}) {
    SCOPED_TRACE(kind);
    StartRun();
    app.isScenarioMode = false;
    // The next step is preset, so finding it unchanged shows that nothing was scheduled.
    app.dungeonNextPha = kSquareChoice;
    TakeSquare(kind, 10);
    EXPECT_EQ(app.dungeonNextPha, kSquareChoice);
    EXPECT_FALSE(app.isScenarioMode);
    EXPECT_EQ(app.gamPha, Phase::kField);
  }
}

TEST_F(RunTest, AWonSquareIsMarkedAndTheRunResumesFromIt) {
  StartRun();
  for (int column = 0; column < kBossColumn; ++column) {
    WinSquare();
    ASSERT_EQ(vars[var::kLabyrinthColumn], column + 1);
    EXPECT_EQ(SquareAt(game, column, vars[var::kLabyrinthRow]).kind, square::kTaken);

    // The state is copied after the win and before the restart. Squares that can be reached are
    // not in the variables, so they are compared apart to show that they are worked out again.
    const Variables before = vars;
    const auto reachable = app.isMovablePiece;
    Resume();
    ASSERT_TRUE(RunUntil(kSquareChoice));
    EXPECT_EQ(app.isMovablePiece, reachable);
    for (int element = var::kRewardChange; element <= var::kLabyrinthRow; ++element)
      ASSERT_EQ(vars[element], before[element]) << element;
    EXPECT_EQ(vars[var::kHpLow], before[var::kHpLow]);
  }
}

TEST_F(RunTest, EnteringTheLabyrinthForgetsTheLooksOfItsChests) {
  StartRun();
  app.takaraTexColKeep = {2, 1};
  DungeonMenuInit(game, false);
  EXPECT_EQ(app.takaraTexColKeep, (std::array{-1, -1}));
}

TEST_F(RunTest, TheCursorCountsReachableSquaresOnly) {
  StartRun();
  vars[var::kLabyrinthColumn] = 6;
  // Rows 0 and 2 can be reached and row 1 cannot. The cursor therefore goes from 0 past 1 to 2,
  // and the next press wraps to 0.
  for (int row = 0; row < kFloorRows; ++row) LineInto(game, 6, row) = row != 1;
  Frame(_KEY_DIR_DOWN);
  EXPECT_EQ(DungeonPieceActSelYGet(game), 2);
  Frame(_KEY_DIR_DOWN);
  EXPECT_EQ(DungeonPieceActSelYGet(game), 0);

  // The boss column offers a single square, so a row of 2 kept from before must still lead to the
  // boss.
  app.selPieceY = 2;  // left over from a wider column
  vars[var::kLabyrinthColumn] = kBossColumn;
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(app.actionPieceID, square::kBoss);
}

// The third square of the first column leads only to the first square of the second: while the
// map slides in, before the choice takes a key, the cursor already stands on that square.
TEST_F(RunTest, TheCursorStandsOnAReachableSquareAsTheNextColumnSlidesIn) {
  StartRun();
  for (int row = 0; row < kFloorRows; ++row) {
    SquareAt(game, 0, row).kind = SquareAt(game, 1, row).kind = square::kEvent;
    // The lines into a column are stored as three per row of the column before. Those leaving row
    // 2 are entries 6 to 8, and only entry 6, to row 0, is drawn.
    LineInto(game, 1, 3 * 2 + row) = row == 0;
  }
  app.selPieceY = 2;
  DungeonAdvanceCell(game);
  ASSERT_EQ(vars[var::kLabyrinthColumn], 1);
  ASSERT_EQ(vars[var::kLabyrinthRow], 2);
  EXPECT_EQ(DungeonPieceActSelYGet(game), 0);
  EXPECT_TRUE(app.isMovablePiece[1][DungeonPieceActSelYGet(game)]);
}

TEST_F(RunTest, ANewFloorHealsAQuarterOnceAndSkipsTheBossSquaresFinish) {
  StartRun();
  const int max_hp = chr_para_get(game, 0, party_parameter::kMaxHp);
  // The first member is nearly dead and the others are at full HP, which shows both the size of
  // the heal and that it does not pass the maximum.
  vars[var::kHpLow] = 1;
  vars[var::kLabyrinthColumn] = kBossColumn;
  DungeonKaisouAdd(game);
  DungeonAdvanceCell(game);
  // The heal is given during a frame. The second frame would show a repeat, as HP would then be
  // above 1 + max_hp / 4.
  Frame();
  Frame();
  EXPECT_EQ(vars[var::kLabyrinthFloor], 1);
  // Column 0 shows that the advance did not count a finished square on top of the floor change.
  EXPECT_EQ(vars[var::kLabyrinthColumn], 0);
  EXPECT_EQ(vars[var::kHpLow], 1 + max_hp / 4);
  EXPECT_EQ(vars[var::kHpLow + 1], chr_para_get(game, 1, party_parameter::kMaxHp));
  EXPECT_EQ(GetPendingReward(game, PendingReward::kCoins), 66);
}

TEST_F(RunTest, ADeathTicketTurnsBattlesIntoChestsOnceAFloor) {
  StartRun();
  SetHimituValue(game, boost::kDeathTickets, 2);
  // One square of a kind the ticket changes is set beside a story battle, which it must leave
  // alone.
  SquareAt(game, 0, 0).kind = square::kStrongEnemy;
  SquareAt(game, 0, 1).kind = square::kStoryBattle;
  Frame(_KEY_DIR_22);
  ASSERT_EQ(app.dungeonPha, kDeathTicket);
  Frame(_KEY_DIR_1);
  ASSERT_TRUE(RunUntil(kSquareChoice));
  // The change is looked up in the auto-save, not just in memory, so a restart cannot bring the
  // battle back. The first entry is column 0, row 0.
  EXPECT_EQ(AutoSaved()[var::kSquareTypes], square::kStrongTicketTreasure);
  EXPECT_EQ(SquareAt(game, 0, 1).kind, square::kStoryBattle);
  EXPECT_EQ(SquareAt(game, kBossColumn, 0).kind, square::kBoss);

  // One ticket is still left, yet the key now only brings up a message: the limit is one use per
  // floor.
  Frame(_KEY_DIR_22);
  EXPECT_EQ(app.dungeonPha, kSquareChoice);
  EXPECT_NE(app.dialogFlg, 0);
}

TEST_F(RunTest, ASheepCardIsDiscardedOnTheMapAndTakenInABattle) {
  StartRun();
  // Slot 0 is left empty, so a tap on it has to move the cursor on to slot 1.
  vars[var::kSheepCards + 1] = 360;
  vars[var::kSheepCards + 2] = 361;
  Frame(_KEY_DIR_27);
  ASSERT_TRUE(game.sheep.dialogFlag);
  EXPECT_EQ(game.sheep.selPos, 1) << "the tapped slot is empty";
  Frame(_KEY_DIR_26);
  ASSERT_TRUE(RunUntil([&] { return GetSheepCardID(game, 1) == kNoCard; }));

  app.battle_flg = true;
  // Card number 0 is a real card and fills a place; only kNoCard leaves one free. With all places
  // filled the sheep card stays in its slot and the dialog stays open.
  app.btl_ply_tefuda_card.fill(0);
  Frame(_KEY_DIR_26);
  EXPECT_EQ(GetSheepCardID(game, 2), 361) << "the hand is full";
  app.btl_ply_tefuda_card[3] = kNoCard;
  // A leftover mark is planted at the freed place, so the check on glow can tell a cleared mark
  // from an untouched one.
  app.tefuda_glow_deck_idx[3] = 4;
  Frame(_KEY_DIR_26);
  EXPECT_EQ(Hand(game)[3].id, 361);
  EXPECT_EQ(Hand(game)[3].glow, 0) << "the slot's glow mark is cleared to 0, not left or made -1";
  EXPECT_EQ(GetSheepCardID(game, 2), kNoCard);
  EXPECT_FALSE(game.sheep.dialogFlag);
}

TEST_F(RunTest, ASheepDialogInAnUnknownStepTakesNoInput) {
  StartRun();
  vars[var::kSheepCards + 1] = 360;
  Frame(_KEY_DIR_27);
  ASSERT_TRUE(game.sheep.dialogFlag);
  // Step 2 is not one the dialog handles, so none of the three keys may move the cursor, discard
  // the card or close the dialog.
  game.sheep.selPha = 2;
  for (const int64_t key : {_KEY_DIR_26, _KEY_DIR_29, _KEY_DIR_SOFT1}) Frame(key);
  EXPECT_EQ(game.sheep.selPha, 2);
  EXPECT_EQ(game.sheep.selPos, 1);
  EXPECT_EQ(GetSheepCardID(game, 1), 360);
  EXPECT_TRUE(game.sheep.dialogFlag);
}

TEST_F(RunTest, AClearPaysTheSameWhetherOrNotTheGameWasClosedOnItsResult) {
  for (const bool is_closed : {false, true}) {
    SCOPED_TRACE(is_closed);
    StartRun();
    vars[var::kResultHours] = 99;
    WinLastBoss();
    // One pass closes the game on the result screen and pays on the first frame after resuming;
    // the other walks through the screen. The sums below must agree.
    if (is_closed) {
      DungeonResultInit(game);
      Resume();
      Frame();
    } else {
      LeaveThroughResult();
    }
    EXPECT_EQ(GetPendingReward(game, PendingReward::kCoins), 66 + 101);
    EXPECT_EQ(GetPendingReward(game, PendingReward::kPremium), 2 + 4);
    EXPECT_EQ(vars[var::kResultHours], 0);
    // The counters carry over from the first pass to the second, so they read 1 and then 2.
    for (const int count : {var::kRunCount, var::kClearCount, var::kStreak, var::kThemeClears})
      EXPECT_EQ(vars[count + kLabyrinth], 1 + is_closed);
    EXPECT_EQ(vars[var::kKarmaUnlocked + kLabyrinth], 1);
    EXPECT_EQ(vars[var::kLabyrinthResumed], 0);
    EXPECT_EQ(vars[var::kHomeBaseOpen], 1);

    // Back home, the field's saves pay the run's rewards once.
    const int coins = hen_coin_get(game);
    const int premium = kakin_dat_get(game);
    // The first save moves the 167 coins and 6 premium into the purse and empties what is pending.
    // The second finds nothing left to pay.
    for (int save = 0; save < 2; ++save) ForcedSave(game);
    EXPECT_EQ(hen_coin_get(game), coins + 66 + 101);
    EXPECT_EQ(kakin_dat_get(game), premium + 2 + 4);
    EXPECT_EQ(GetPendingReward(game, PendingReward::kCoins), 0);
  }
}

// The autosave keeps the run's four statistics words at 0 whatever has ended the run, and a run
// saved past its last column ends as a clear when it is resumed.
TEST_F(RunTest, ARunResumedPastItsLastColumnIsAClearAndItsRunWordsStayZero) {
  StartRun();
  // The forced-end flag is raised as well, to show that the saved statistics words stay 0 even
  // then.
  app.isDungeonKyouseiEnd = true;
  WinLastBoss();
  for (int word = 0; word < 4; ++word) EXPECT_EQ(AutoSaved()[var::kRunStatistics + word], 0);
  Resume();
  Frame();
  EXPECT_EQ(vars[var::kRunCount + kLabyrinth], 1);
  EXPECT_EQ(vars[var::kClearCount + kLabyrinth], 1);
}

TEST_F(RunTest, RetiringAndFallingCountARunAndNoClear) {
  for (const bool has_fallen : {false, true}) {
    StartRun();
    // The streak and the square count are set afresh on each pass, while the run count adds up
    // over both. Retiring leaves the 10 squares, falling takes one off, and either breaks the
    // streak.
    vars[var::kStreak + kLabyrinth] = 4;
    vars[var::kSquareCountLow + kLabyrinth] = 10;
    app.isBtlZenmetu = true;
    app.isBtlZenmetuDeath = has_fallen;
    app.isConfigEnd = !has_fallen;
    LeaveThroughResult();
    EXPECT_EQ(vars[var::kRunCount + kLabyrinth], 1 + has_fallen);
    EXPECT_EQ(vars[var::kClearCount + kLabyrinth], 0);
    EXPECT_EQ(vars[var::kStreak + kLabyrinth], 0);
    EXPECT_EQ(vars[var::kSquareCountLow + kLabyrinth], 10 - has_fallen);
    EXPECT_EQ(vars[var::kLabyrinthStory3], has_fallen);
  }
}

// The squares statistic of the beginner's cave counts past 65,535 into a word of its own: the
// tower's easy streak keeps its count through the carry and the borrow back.
TEST_F(RunTest, TheBeginnersSquareCountCarriesPastTheTowersEasyStreak) {
  constexpr int kTower = 15;
  vars[var::kMap] = kFirstLabyrinthMap;
  vars[var::kStreakEasy + kTower] = 5;
  // The word is 16 bits wide, so -1 is the pattern of 65,535. Adding one square wraps it to 0 with
  // a carry, and taking one away borrows it back to -1.
  vars[var::kSquareCountLow] = -1;
  DungeonZukanDataAdd(game, run_statistic::kSquares, 1);
  EXPECT_EQ(vars[var::kSquareCountLow], 0);
  EXPECT_EQ(vars[var::kStreakEasy + kTower], 5);
  DungeonZukanDataAdd(game, run_statistic::kSquares, -1);
  EXPECT_EQ(vars[var::kSquareCountLow], -1);
  EXPECT_EQ(vars[var::kStreakEasy + kTower], 5);
}

// The last goal of map 14 is the first step of the demon sword; a sword already past it keeps
// its level.
TEST_F(RunTest, AFloorGoalRaisesItsVariableButNeverLowersIt) {
  constexpr int kSwordMap = 14;
  vars[var::kMap] = kSwordMap;
  vars[var::kKarmaLevel + kSwordMap - kFirstLabyrinthMap] = 3;
  vars[var::kLabyrinthFloor] = 4;
  // Level 0 is raised to 1, level 1 stays, and level 5 is not pulled back to 1.
  for (const auto& [before, after] : {std::pair{0, 1}, {1, 1}, {5, 5}}) {
    vars[var::kDemonSwordLevel] = static_cast<int16_t>(before);
    DungeonClearHensuuSet(game);
    EXPECT_EQ(vars[var::kDemonSwordLevel], after) << "from level " << before;
  }
}

TEST_F(RunTest, ASaveWithAnImpossibleSquareIsRefused) {
  StartRun();
  // A single square with a kind outside the accepted range is enough for the write to return -1.
  SquareAt(game, 2, 0).kind = 22;
  EXPECT_EQ(WriteSlot(game, kAutoSaveSlot), -1);
}

TEST_F(RunTest, AHeaderButtonKeepsItsKeyOnlyWhileItsOwnListCoversTheBattle) {
  using enum BattleStep;
  struct Case {
    BattleStep step;
    BattleStep own_list;
    bool withheld;
  };
  // True means the button loses its key. A viewer keeps only its own button, as the graveyard's
  // does, but the sheep card dialog withholds even the button that belongs to it.
  for (const Case& state :
       {Case{kCommand, kDeckViewer, false}, Case{kGraveyardViewer, kGraveyardViewer, false},
        Case{kGraveyardViewer, kDeckViewer, true}, Case{kGraveyardViewer, kStatusList, true},
        Case{kSheepCardDialog, kSheepCardDialog, true}, Case{kRelicPick, kDeckViewer, true}}) {
    app.btl_pha = state.step;
    EXPECT_EQ(IsBtlListDraw(game, state.own_list), state.withheld) << static_cast<int>(state.step);
  }
  // The command step normally leaves the buttons active, as the first case shows, so target
  // selection and an open dialog are each seen to withhold them on their own.
  app.btl_pha = kCommand;
  app.isTargetSelectionMode = true;
  EXPECT_TRUE(IsBtlListDraw(game, kDeckViewer));
  app.isTargetSelectionMode = false;
  app.dialogFlg = 1;
  EXPECT_TRUE(IsBtlListDraw(game, kGraveyardViewer));
}

TEST_F(RunTest, TheDeckButtonRestsWhereTheDeckIsBeingChanged) {
  using enum LabyrinthStep;
  for (const LabyrinthStep step :
       {kShop, kFormation, kResult, kLeaving, kDeckViewer, kBlacksmith}) {
    app.dungeonPha = step;
    EXPECT_FALSE(IsAllowedToDeckButtonDraw(game)) << static_cast<int>(step);
  }
  app.dungeonPha = kSquareChoice;
  EXPECT_TRUE(IsAllowedToDeckButtonDraw(game));
  app.dungeonPha = kEvent;
  EXPECT_TRUE(IsAllowedToDeckButtonDraw(game));
  // Within the event step the answer depends on the event's own step: the button goes as soon as a
  // card is being removed.
  app.dEventType = event_step::kCardRemoval;
  EXPECT_FALSE(IsAllowedToDeckButtonDraw(game));
}

// While the death ticket's effect runs, its step alone runs: no picture flies, no gain lands and
// no floor heal is given.
TEST_F(RunTest, TheDeathTicketsEffectHoldsTheStepAndTheTail) {
  StartRun();
  vars[var::kHpLow] = 1;
  vars[var::kFloorChangeHeal] = 1;
  // One picture in flight and one queued card give the frame something to do, so a frame that
  // holds them back can be told from an idle one.
  CardDrawReq(game, 3, 0, 0, 0, 0, 0, 0, 0, false, false);
  CardDeckAddReq(game, 4, 0);
  const int deck = vars[var::kRunDeckSize];
  app.dTicketUseWait = 5;
  Frame();
  EXPECT_EQ(app.dTicketUseWait, 4);
  EXPECT_EQ(app.cardHihouDrawReqData[0].timer, kFlightFrames);
  EXPECT_EQ(vars[var::kRunDeckSize], deck);
  EXPECT_EQ(vars[var::kHpLow], 1);
  EXPECT_EQ(vars[var::kFloorChangeHeal], 1);
  // With the wait at 0 a single frame does all that was held: the flight loses one tick, the deck
  // grows by one and the heal request is cleared.
  app.dTicketUseWait = 0;
  Frame();
  EXPECT_EQ(app.cardHihouDrawReqData[0].timer, kFlightFrames - 1);
  EXPECT_EQ(vars[var::kRunDeckSize], deck + 1);
  EXPECT_EQ(vars[var::kFloorChangeHeal], 0);
}

// On the choice of a square, the chart of the formation change follows that of the formation;
// before that, a floor with a rare square shows its own chart.
TEST_F(RunTest, TheSquareChoiceStartsTheChartThatIsDue) {
  struct Case {
    LabyrinthStep step;
    bool formation_shown, rare;
    int chart;
  };
  StartRun();
  // The second case has both charts due and expects the formation change, which fixes their order.
  // In the shop neither appears, even with a rare square.
  for (const auto [step, formation_shown, rare, chart] :
       {Case{kSquareChoice, true, false, chart::kFormationChange},
        Case{kSquareChoice, true, true, chart::kFormationChange},
        Case{kSquareChoice, false, true, chart::kRareSquare},
        Case{kSquareChoice, false, false, kNoChart}, Case{kShop, false, true, kNoChart}}) {
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << ", shown "
                                    << formation_shown << ", rare " << rare);
    // Charts already shown are kept as one bit per chart number, so a single bit marks the
    // formation's chart as seen.
    sint_set(vars, var::kChartsShown, formation_shown ? 1 << chart::kFormation : 0);
    app.menu_chart_mode = kNoChart;
    app.dungeonPha = step;
    app.isRareMasuPop = rare;
    DungeonChartChk(game);
    EXPECT_EQ(app.menu_chart_mode, chart);
  }
}

TEST_F(RunTest, TheSheepCardsOpenInTheirStepsOutsideAnEventsLists) {
  struct Case {
    int step;
    bool history;
    int event_step;
    bool allowed;
  };
  StartRun();
  // Each step number is tried with the event's history closed and its inner step at 0, leaving the
  // labyrinth's step alone to decide.
  for (int step = 0; step <= 36; ++step) {
    app.isEventRirekiDraw = false;
    app.dEventType = 0;
    app.dungeonPha = static_cast<LabyrinthStep>(step);
    EXPECT_EQ(IsAllowedToHeaderButtonSelect(game), step == 4 || step == 8 || step == 12 ||
                                                       step == 14 || step == 16 || step == 19 ||
                                                       step == 26)
        << step;
  }
  // In step 12 an open history or inner steps 10 and 11 refuse the cards, while 9 allows them. In
  // step 4 an inner step of 12 makes no difference.
  for (const auto [step, history, event_step, allowed] :
       {Case{12, true, 0, false}, Case{12, false, 10, false}, Case{12, false, 11, false},
        Case{12, false, 9, true}, Case{4, false, 12, true}}) {
    SCOPED_TRACE(testing::Message() << "history " << history << ", event step " << event_step);
    app.dungeonPha = static_cast<LabyrinthStep>(step);
    app.isEventRirekiDraw = history;
    app.dEventType = event_step;
    EXPECT_EQ(IsAllowedToHeaderButtonSelect(game), allowed);
  }
}

// A map outside the labyrinths, below them or past the last row of their table, is taken for the
// first ordinary one; the first and the last labyrinth stay.
TEST_F(RunTest, AMapOutsideTheLabyrinthsIsTakenForTheFirstOrdinaryOne) {
  StartRun();
  for (const auto& [map, taken] : {std::pair{0, 5},
                                   {3, 5},
                                   {20, 5},
                                   {25, 5},
                                   {kFirstLabyrinthMap, kFirstLabyrinthMap},
                                   {kTowerMap, kTowerMap}}) {
    vars[var::kMap] = map;
    // The map is corrected during the menu's start and written back to the variable, so 3 and 20
    // both read 5 afterwards.
    DungeonMenuInit(game, false);
    EXPECT_EQ(vars[var::kMap], taken) << map;
  }
}

}  // namespace
}  // namespace cathedrion
