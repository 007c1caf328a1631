/*
 * Lays out labyrinth floors over many seeds and checks the rules that the squares, the lines
 * between them and their contents keep. Most tests start a run, force the story variables, pools
 * or squares they need, seed the general random channel, and call one generation function on the
 * shared game state. The fixture's helpers then read that state back as columns, sizes and lines.
 * Tests that care about the random numbers used compare the next draw with a sequence recorded
 * from the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "data/card_tables.h"
#include "data/floor_tables.h"
#include "data/labyrinth_tables.h"
#include "data/monster_tables.h"
#include "data/relic_tables.h"
#include "economy/secret_room.h"
#include "engine/scene/object.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/floor/generation.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "menus/collections/events.h"
#include "shell/random.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class FloorTest : public LabyrinthTest {
 protected:
  // The map, the floor and the seed must be in place before DungeonPieceSet, which lays the floor
  // out from them. Reseeding here lets a failure be replayed from the labyrinth, floor and seed in
  // its message.
  void LayOut(int labyrinth, int floor, int seed) {
    vars[var::kMap] = kFirstLabyrinthMap + labyrinth;
    vars[var::kLabyrinthFloor] = floor;
    set_seed(game, random_channel::kGeneral, seed);
    DungeonPieceSet(game, labyrinth);
  }

  // Column -1 stands for the start, which counts as one square, so that the lines into column 0
  // can be checked like the others.
  int Size(int column) { return column < 0 ? 1 : GetPieceValue(game, column, false); }

  // The columns of the squares of a kind.
  std::multiset<int> ColumnsWith(std::initializer_list<int> kinds) {
    // A multiset keeps duplicates, so two shops in one column count as two, and its order puts the
    // earliest column first.
    std::multiset<int> columns;
    for (int column = 0; column < kFloorColumns; ++column) {
      for (int row = 0; row < kFloorRows; ++row) {
        if (IsListed(kinds, SquareAt(game, column, row).kind)) columns.insert(column);
      }
    }
    return columns;
  }

  // Every square has a way in and a way on.
  testing::AssertionResult HasNoDeadEnd() {
    for (int column = 0; column < kFloorColumns; ++column) {
      std::set<int> left, entered;
      for (int line = 0; line < kLinesPerColumn; ++line) {
        if (LineInto(game, column, line) == 0 || line % kFloorRows >= Size(column)) continue;
        left.insert(line / kFloorRows);
        entered.insert(line % kFloorRows);
      }
      // Rows are distinct and not negative, so having `size` of them with the largest at size - 1
      // means exactly 0 to size - 1. For size 2, {0, 1} passes and {0, 2} does not. The size test
      // comes first, so rbegin() is not read from an empty set.
      const auto covers = [](const std::set<int>& rows, int size) {
        return size > 0 && std::ssize(rows) == size && *rows.rbegin() == size - 1;
      };
      if (!covers(left, Size(column - 1)) || !covers(entered, Size(column)))
        return testing::AssertionFailure() << "lines into column " << column;
    }
    return testing::AssertionSuccess();
  }

  // The beginner floor is its fixed data, square by square.
  testing::AssertionResult HoldsTheBeginnerFloor() {
    for (int column = 0; column < kFloorColumns; ++column) {
      for (int row = 0; row < kFloorRows; ++row) {
        const GDAT::FixedSquare& fixed = GDAT::dungeonPieceData[0][column].squares[row];
        const SquareRef square = SquareAt(game, column, row);
        if (square.kind != fixed.type || square.content != fixed.content ||
            square.extra != fixed.extra)
          return testing::AssertionFailure() << "square " << column << ", " << row;
      }
    }
    return testing::AssertionSuccess();
  }

  // Writes the state under which a condition holds: kind 0 is a variable, 1 a flag, 2 an event
  // bit. Compare 2 means unequal, so the value plus one is stored; otherwise the value itself is.
  // An event bit that must be unequal is left as it is, which relies on the bit being clear
  // beforehand. Bits are packed 16 to a variable: index 35 is bit 3 of the third one.
  void Satisfy(const GDAT::SquareCondition& condition) {
    const bool is_unequal = condition.compare == 2;
    if (condition.kind == 0) vars[condition.index] = condition.value + is_unequal;
    if (condition.kind == 1) app.scr_flg[condition.index] = condition.value + is_unequal;
    if (condition.kind == 2 && !is_unequal)
      vars[var::kEventBits + condition.index / 16] |= 1 << condition.index % 16;
  }
};

TEST_F(FloorTest, EveryFloorOfEveryLabyrinthLeadsToItsBoss) {
  StartRun();
  for (int labyrinth = 0; labyrinth < GDAT::kLabyrinthCount; ++labyrinth) {
    vars[var::kClearCount + labyrinth] = 1;  // admits the rare floors
    for (int seed = 1; seed <= 2000; ++seed) {
      // Taking the seed modulo the number of floors spreads the 2000 layouts over all floors of
      // the labyrinth.
      LayOut(labyrinth, seed % GDAT::dungeonData[labyrinth].floors, seed);
      ASSERT_TRUE(HasNoDeadEnd()) << "labyrinth " << labyrinth << ", seed " << seed;
      // Equality with a one-element multiset demands exactly one boss of either kind on the whole
      // floor, and in the boss column.
      ASSERT_EQ(ColumnsWith({square::kBoss, square::kStoryBoss}), std::multiset{kBossColumn});
      for (int at = 0; at < kFloorColumns * kFloorRows; ++at) {
        // A square that exists must have been given its content; a negative value there would mean
        // that nothing was chosen for it.
        if (vars[var::kSquareTypes + at] != square::kNone) {
          ASSERT_GE(vars[var::kSquareContents + at], 0);
        }
      }
      if (labyrinth == 0) {
        ASSERT_TRUE(HoldsTheBeginnerFloor());
      }
    }
  }
}

TEST_F(FloorTest, StoryColumnsAppearWhenTheyAreDueAndCanBePassed) {
  StartRun();
  // Restored before each story column, so that variables and event bits set for one column's
  // conditions do not bring in another's.
  const Variables start = vars;
  for (int labyrinth = 1; labyrinth < GDAT::kLabyrinthCount; ++labyrinth) {
    for (const GDAT::FixedColumn& fixed : GDAT::dungeonPieceData[labyrinth]) {
      vars = start;
      for (const auto& condition : fixed.conditions) Satisfy(condition);
      for (int seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(testing::Message() << "labyrinth " << labyrinth << ", floor " << fixed.floor
                                        << ", column " << fixed.column << ", seed " << seed);
        LayOut(labyrinth, fixed.floor, seed);
        ASSERT_TRUE(HasNoDeadEnd());
        for (int row = 0; row < kFloorRows; ++row) {
          // Kinds from kStoryEvent up are the story squares. The laid-out kind need not equal the
          // one in the data, but it must still be in that range.
          if (fixed.squares[row].type >= square::kStoryEvent) {
            ASSERT_GE(SquareAt(game, fixed.column, row).kind, square::kStoryEvent);
          }
        }
      }
    }
  }
}

TEST_F(FloorTest, AStoryColumnBeforeTheBossThatIsNotFullGetsNothingInItsGaps) {
  StartRun();
  vars[var::kLabyrinthFloor] = 1;
  for (const int before : {2, 3}) {
    for (const int last : {1, 2}) {
      // Column 6, just before the boss, gets one or two squares instead of three.
      // FinishRandomFloor is called directly on these sizes, because going through LayOut would
      // not let the test choose them.
      const ColumnSizes sizes{2, 3, 2, 3, 2, before, last, 1};
      for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "columns 5 and 6 of " << before << " and " << last
                                        << " squares, seed " << seed);
        set_seed(game, random_channel::kGeneral, seed);
        for (int column = 0; column < kFloorColumns; ++column) {
          for (int row = 0; row < kFloorRows; ++row)
            SquareAt(game, column, row).kind =
                row < sizes[column] ? square::kBattle : square::kNone;
        }
        FinishRandomFloor(game, sizes);
        std::array<uint8_t, kLinesPerColumn> lines{};
        for (int line = 0; line < kLinesPerColumn; ++line) lines[line] = LineInto(game, 6, line);
        // The plain line pattern is looked up by the two sizes: 3 squares leading to 2 is entry 2
        // * 3 + 1 = 7. When there are two squares at the end, the variants listed for that pair
        // are allowed as well; the variant index starts at size 2, so a single last square has
        // none to look up.
        std::vector usual{GDAT::pieceLineNumTbl[(before - 1) * kFloorRows + last - 1]};
        if (last > 1) {
          const auto [first, count] = GDAT::pieceLineChgTblIdx[before - 2][last - 2];
          for (int variant = first; variant < first + count; ++variant)
            usual.push_back(GDAT::pieceLineChgTbl[variant]);
        }
        ASSERT_TRUE(std::ranges::find(usual, lines) != usual.end())
            << "lines drawn for a full column";
        for (int row = last; row < kFloorRows; ++row)
          ASSERT_EQ(SquareAt(game, 6, row).kind, square::kNone) << "a square in a gap";
        // With two squares in the last column, the second must have become the rest square.
        if (last > 1) {
          ASSERT_EQ(SquareAt(game, 6, 1).kind, square::kRest);
        }
      }
    }
  }
}

// Floor 0 of labyrinth 1 has no altar, a single rest square, in column 6, one blacksmith, and one
// shop of either kind from column 2 on. Its strong enemies wait until column 5.
TEST_F(FloorTest, AFirstFloorIsGentle) {
  StartRun();
  for (int seed = 1; seed <= 500; ++seed) {
    SCOPED_TRACE(seed);
    LayOut(1, 0, seed);
    EXPECT_TRUE(ColumnsWith({square::kAltar}).empty());
    EXPECT_EQ(ColumnsWith({square::kRest}), std::multiset{6});
    EXPECT_EQ(ColumnsWith({square::kBlacksmith}).size(), 1u);
    const auto shops = ColumnsWith({square::kShop, square::kBargainShop});
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_GE(*shops.begin(), 2);
    EXPECT_GE(*ColumnsWith({square::kStrongEnemy}).begin(), 5);
    int wide = 0;
    for (int column = 0; column < 6; ++column) {
      wide += Size(column) == 3;
      // Two neighbouring columns of one square each add up to 2 and fail, so the path is not
      // forced twice in a row; 1 and 2 squares pass.
      EXPECT_GT(Size(column) + Size(column + 1), 2);
    }
    EXPECT_LE(wide, 2);
  }
}

TEST_F(FloorTest, AnEventComesOnceInARun) {
  StartRun();
  std::set<int> seen;
  for (int draw = 0; draw < 60; ++draw) {
    const int event = GetDungeonPopEvent(game);
    // Simple events may repeat, and the short circuit keeps them out of `seen`. Any other event
    // must be new when inserted. The size check at the end makes sure that the draws did not
    // consist almost wholly of simple events.
    EXPECT_TRUE(event >= kFirstSimpleEvent || seen.insert(event).second) << event;
  }
  EXPECT_GT(seen.size(), 5u);
}

// The event encyclopedia lists the events that a run may meet: each unlock adds twenty, and the
// boost that opens every labyrinth opens them all.
TEST_F(FloorTest, ThePoolDrawsFromTheEventsThatTheEncyclopediaLists) {
  // The unlocks build on one another: story2 at 5 and then 110 gives 40 and 60 events, story3 at
  // 50 gives 80, and story4 at 100 gives all 100. The last row reaches 100 by the boost alone.
  const struct {
    int story2, story3, story4, boost, listed;
  } cases[] = {
      {0, 0, 0, 0, 20},    {5, 0, 0, 0, 40},       {110, 0, 0, 0, 60},
      {110, 50, 0, 0, 80}, {110, 50, 100, 0, 100}, {0, 0, 0, 1, 100},
  };
  StartRun();
  for (const auto& [story2, story3, story4, boost, listed] : cases) {
    SCOPED_TRACE(testing::Message()
                 << story2 << ", " << story3 << ", " << story4 << ", boost " << boost);
    vars[var::kStoryProgress2] = static_cast<int16_t>(story2);
    vars[var::kStoryProgress3] = static_cast<int16_t>(story3);
    vars[var::kStoryProgress4] = static_cast<int16_t>(story4);
    // A name before :: is looked up among namespaces and types only, so boost::kOpenLabyrinths is
    // still found although the loop variable is also called boost.
    SetHimituValue(game, boost::kOpenLabyrinths, boost);
    EXPECT_EQ(GetEventList(game).length, listed);
    // The pool is rebuilt after the progress is set, and must hold the listed events that are
    // allowed, in id order. Fewer than `listed` may remain, since IsAllowedToPopEvent can refuse
    // some.
    DungeonPopEventInit(game, false);
    std::vector<int> allowed;
    for (int event = 0; event < listed; ++event)
      if (IsAllowedToPopEvent(game, event)) allowed.push_back(event);
    EXPECT_EQ(std::vector<int>(app.eventList.begin(), app.eventList.begin() + app.eventListMax),
              allowed);
  }
}

TEST_F(FloorTest, ARelicDrawPassesOverWhatIsFullAndEndsInTheSpareRelics) {
  StartRun();
  // With every relic at its limit, the draw has nothing ordinary to give and steps through the
  // spare relics from errorPopIdx: 3, 2, 5, then 10, where it stays.
  for (int relic = 0; relic < kRelicCount; ++relic)
    app.hihouSetValue[relic] = GDAT::hihouDataTbl[relic].limit;
  app.errorPopIdx = 0;
  for (const int spare : {3, 2, 5, 10, 10})
    EXPECT_EQ(GetDungeonPopHihou(game, 0, true, false, false), spare);
  // Relic 0 is now the one relic whose count was lowered, so the draw has to find it instead of a
  // spare.
  app.hihouSetValue[0] = 0;
  EXPECT_EQ(GetDungeonPopHihou(game, 0, false, false, true), 0);
}

TEST_F(FloorTest, AFavouredCardHasOneTurnAndPassedCardsComeLessOften) {
  StartRun();
  app.fastFloorKakurituUpChkC = {};
  const int card = GDAT::fastFloorPopRndUpCard[0][vars[var::kBoostRow]][0];
  // The query has a side effect: answering true uses up the card's turn, so the same question gets
  // false the next time. The counters are cleared above to make this the first.
  EXPECT_TRUE(IsFastFloorKakurituUpCard(game, card));
  EXPECT_FALSE(IsFastFloorKakurituUpCard(game, card));

  // Three earlier offers cancel nothing on the floor where the run starts, but give 30 once the
  // floor is 1. Forty offers give 90, so the chance stops growing well short of certainty.
  vars[var::kCardOffers + card] = 3;
  EXPECT_EQ(GetPopCancelProbability(game, card, false), 0);
  vars[var::kLabyrinthFloor] = 1;
  EXPECT_EQ(GetPopCancelProbability(game, card, false), 30);
  vars[var::kCardOffers + card] = 40;
  EXPECT_EQ(GetPopCancelProbability(game, card, false), 90);
}

// Banks 1 and 2 must hold the first gain of a square's kind, banks 3 and 4 the second. Treasure
// squares are checked on the first two banks only.
TEST_F(FloorTest, EachSquareRollsTheRewardsOfItsKind) {
  enum Gain { kCard, kSheepCard, kRelic, kGeneralRelic };
  struct Case {
    int map, kind;
    Gain first, second;
  };
  const Case cases[] = {
      {kOrdinaryMap, square::kBattle, kCard, kSheepCard},
      {kOrdinaryMap, square::kStrongEnemy, kCard, kRelic},
      {kOrdinaryMap, square::kBoss, kCard, kRelic},
      {kTowerMap, square::kStrongEnemy, kCard, kCard},
      {kTowerMap, square::kTreasure, kGeneralRelic, kGeneralRelic},
      {kTowerMap, square::kRareTreasure, kGeneralRelic, kGeneralRelic},
  };
  // Banks store relics as id plus kRelicIdOffset, so anything from 0 up to that offset is a card,
  // and sheep cards are a range within the cards. A general relic has an id below the first relic
  // of the next type.
  const auto is = [](Gain gain, int value) {
    if (gain == kCard) return value >= 0 && value < kRelicIdOffset;
    if (gain == kSheepCard) return value >= card_id::kFirstSheep && value <= card_id::kLastSheep;
    const int relic = value - kRelicIdOffset;
    return relic >= 0 &&
           (gain == kRelic || relic < GDAT::kFirstRelicOfType[relic_type::kGeneral + 1]);
  };
  StartRun();
  for (const auto& [map, kind, first, second] : cases) {
    SCOPED_TRACE(kind);
    vars[var::kMap] = map;
    for (int column = 0; column < kFloorColumns; ++column) {
      for (int row = 0; row < kFloorRows; ++row) SquareAt(game, column, row).kind = square::kNone;
    }
    // The floor is otherwise empty, and the first three entries of each bank are the choices of
    // this first square. They start at -1, which passes as no gain, so an unrolled checked bank
    // fails.
    SquareAt(game, 0, 0).kind = kind;
    for (const int bank :
         {var::kRewardBank, var::kRewardBank2, var::kRewardBank3, var::kRewardBank4})
      std::fill_n(&vars[bank], 3, -1);
    DungeonPopHousyuuSet(game);
    for (int choice = 0; choice < 3; ++choice) {
      EXPECT_TRUE(is(first, vars[var::kRewardBank + choice])) << vars[var::kRewardBank + choice];
      EXPECT_TRUE(is(first, vars[var::kRewardBank2 + choice])) << vars[var::kRewardBank2 + choice];
      if (kind == square::kTreasure || kind == square::kRareTreasure) continue;
      EXPECT_TRUE(is(second, vars[var::kRewardBank3 + choice])) << vars[var::kRewardBank3 + choice];
      EXPECT_TRUE(is(second, vars[var::kRewardBank4 + choice])) << vars[var::kRewardBank4 + choice];
    }
  }
}

TEST(EventRewardTest, ACodePastTheKnownOnesGivesSheepCards) {
  using enum EventReward;
  // Codes 0 to 3 have their own rewards; 4 and everything tried above it, up to 255, give sheep
  // cards.
  const std::pair<int, EventReward> cases[] = {
      {0, kNothing},    {1, kCards},      {2, kRelics},       {3, kCardsOrRelics},
      {4, kSheepCards}, {5, kSheepCards}, {255, kSheepCards},
  };
  for (const auto& [code, reward] : cases) EXPECT_EQ(EventRewardOf(code), reward) << code;
}

TEST_F(FloorTest, AStoryConditionComparesOnlyVariablesFlagsAndEventBits) {
  constexpr int kIndex = 61;
  vars[kIndex] = 3;
  app.scr_flg[kIndex] = 3;
  struct Case {
    GDAT::SquareCondition condition;
    bool holds;
  };
  // A condition lists kind, index, value and compare, where compare 0 asks for equal and 2 for
  // unequal. The variable and the flag both hold 3, and event bit 61 is clear, so the bit holds
  // under "unequal" and fails under "equal".
  for (const auto& [condition, holds] : std::to_array<Case>({
           {{0, kIndex, 3, 0}, true},
           {{0, kIndex, 4, 1}, false},
           {{1, kIndex, 2, 1}, true},
           {{1, kIndex, 3, 2}, false},
           {{2, kIndex, 0, 2}, true},
           {{2, kIndex, 0, 0}, false},
           {{3, kIndex, 4, 0}, true},  // other kinds always hold, whatever they would compare
           {{7, kIndex, 3, 2}, true},
           {{-1, kIndex, 9, 0}, true},
       })) {
    EXPECT_EQ(StoryConditionHolds(game, condition), holds)
        << "kind " << condition.kind << ", compare " << condition.compare;
  }
}

// Drawing from a pool of no entries must still answer a usable id: cards, sheep cards and relics
// give one of 0 or more, and events fall back to the simple ones.
TEST_F(FloorTest, EmptyPoolsStillAnswer) {
  StartRun();
  app.cardListMax = app.sheepCardListMax = app.hihouListMax = app.eventListMax = 0;
  EXPECT_GE(GetDungeonPopCard(game, 0, false), 0);
  EXPECT_GE(GetDungeonPopSheepCard(game, 0), 0);
  EXPECT_GE(GetDungeonPopHihou(game, 0, false, false, false), 0);
  EXPECT_GE(GetDungeonPopEvent(game), kFirstSimpleEvent);
}

TEST_F(FloorTest, ARareSquaresGlitterKeepsItsTransformsUntilItGoes) {
  StartRun();
  PieceRareEfeAllDelete(game);
  for (int column = 0; column < kBossColumn; ++column)
    for (int row = 0; row < kFloorRows; ++row) SquareAt(game, column, row).kind = square::kRest;
  // The only rare square is put in the column after the player's, so exactly one glitter is
  // expected.
  const int column = vars[var::kLabyrinthColumn] + 1;
  SquareAt(game, column, 1).kind = square::kRareTreasure;
  PieceRareEfeSet(game);

  ASSERT_EQ(app.rarePieceEfeMax, 1);
  ASSERT_TRUE(app.rarePieceEfeObj[0]);
  // One transform is kept for each object in the glitter's tree, the root's first.
  const auto& kept = app.rarePieceEfeTrans[0];
  ASSERT_EQ(kept.size(), app.rarePieceEfeObj[0]->Tree(true).size());
  EXPECT_EQ(kept[0].get(), &app.rarePieceEfeObj[0]->transform());

  PieceRareEfeRelease(game, column, 1);
  EXPECT_TRUE(app.rarePieceEfeTrans[0].empty());
  EXPECT_EQ(app.rarePieceEfeMax, 0);

  // Releasing the glitter left the square's kind alone, so setting it again finds the same square.
  // PieceRareEfeInit must drop the transforms as well.
  PieceRareEfeSet(game);
  ASSERT_FALSE(app.rarePieceEfeTrans[0].empty());
  PieceRareEfeInit(game);
  EXPECT_TRUE(app.rarePieceEfeTrans[0].empty());
}

TEST_F(FloorTest, EveryThirdOrFifthFloorOfTheLastTwoLabyrinthsHasAFixedMidBoss) {
  for (int labyrinth = 0; labyrinth < 16; ++labyrinth) {
    for (int floor = 0; floor < 20; ++floor) {
      vars[var::kLabyrinthFloor] = floor;
      // Floors count from 0, so labyrinth 14 has its mid-bosses on floors 2, 5, 8 and so on, and
      // labyrinth 15 on 4, 9 and 14.
      const bool fixed =
          (labyrinth == 14 && (floor + 1) % 3 == 0) || (labyrinth == 15 && (floor + 1) % 5 == 0);
      EXPECT_EQ(IsKoteiChuuBossArea(game, labyrinth), fixed) << labyrinth << ", floor " << floor;
    }
  }
}

TEST_F(FloorTest, OnlyATreasureThatADeathTicketMadeCountsAsOne) {
  for (int kind = 0; kind < 22; ++kind) {
    app.actionPieceID = kind;
    EXPECT_EQ(IsNowPieceTypeBTBox(game), kind == 4 || kind == 5) << kind;
  }
}

// The relic of the rare floor gives one, without a roll, and is then used up.
TEST_F(FloorTest, TheRelicOfTheRareFloorGivesOneAndIsUsedUp) {
  int relic_id = 0;
  while (GDAT::hihouDataTbl[relic_id].effects[0].id != relic::kRareNextFloor &&
         GDAT::hihouDataTbl[relic_id].effects[1].id != relic::kRareNextFloor)
    ++relic_id;
  AddDungeonHihou(game, relic_id, 1);
  ASSERT_NE(HihouKoukaChk(game, relic::kRareNextFloor), 0);
  set_seed(game, random_channel::kGeneral, 7);
  // The first number of the seed is recorded and the channel reseeded. If IsRareAreaSet rolled,
  // the later draw would be the second number and not match.
  const int first_draw = srnd(game);
  set_seed(game, random_channel::kGeneral, 7);
  EXPECT_TRUE(IsRareAreaSet(game, 1));
  EXPECT_EQ(GetBtlHihouData(game, relic::kRareNextFloor), 997);
  EXPECT_EQ(vars[var::kRareFloorRelicUsed], 1);
  EXPECT_EQ(srnd(game), first_draw) << "no roll";

  // Then the floor is rare only by the roll, and never in a labyrinth not yet cleared.
  int rare = 0;
  for (int floor = 0; floor < 200; ++floor) rare += IsRareAreaSet(game, 1);
  EXPECT_EQ(rare, 0);
  // The count is still 0 here, so the bounds apply to labyrinth 14 alone: 11 to 79 rare floors in
  // 2000, or roughly 0.5 to 4 percent.
  for (int floor = 0; floor < 2000; ++floor) rare += IsRareAreaSet(game, 14);
  EXPECT_GT(rare, 10);
  EXPECT_LT(rare, 80);
}

// A special square that finds no battle or event in 201 tries is not placed; each try of the
// front half draws twice, of the back half three times.
TEST_F(FloorTest, ASpecialSquareWithNowhereToGoIsNotPlaced) {
  struct Case {
    int placement;  // -1 anywhere, 1 the front half, 0 the back half
    int draws;
  };
  ColumnSizes sizes{};
  sizes.fill(3);
  for (const auto [placement, draws] : {Case{-1, 402}, Case{1, 402}, Case{0, 603}}) {
    SCOPED_TRACE(placement);
    // Rest squares everywhere leave no battle or event to replace, so each try fails and the
    // function runs to its limit: 201 * 2 = 402 draws, or 201 * 3 = 603.
    for (int column = 0; column < kFloorColumns; ++column)
      for (int row = 0; row < kFloorRows; ++row) SquareAt(game, column, row).kind = square::kRest;
    set_seed(game, random_channel::kGeneral, 3);
    std::vector<int> expected;
    // One number more than the expected draws is recorded. If exactly 402 were used, the next one
    // is the 403rd, the last in the list; one draw more or fewer would give another position in
    // the sequence.
    for (int draw = 0; draw <= draws; ++draw) expected.push_back(srnd(game));
    set_seed(game, random_channel::kGeneral, 3);
    if (placement < 0) {
      TokusyuPieceSet(game, 1, sizes, square::kAltar);
    } else {
      TokusyuPieceSetFB(game, placement == 1, sizes, square::kAltar, 0);
    }
    EXPECT_EQ(srnd(game), expected.back());
    EXPECT_TRUE(ColumnsWith({square::kAltar}).empty());
  }
}

TEST_F(FloorTest, TheFirstLabyrinthHasNoStoryColumnsToPutIn) {
  vars[var::kLabyrinthFloor] = 0;
  for (int column = 0; column < kFloorColumns; ++column)
    for (int row = 0; row < kFloorRows; ++row) SquareAt(game, column, row).kind = square::kBattle;
  ColumnSizes sizes{};
  sizes.fill(3);
  set_seed(game, random_channel::kGeneral, 3);
  const int first = srnd(game);
  set_seed(game, random_channel::kGeneral, 3);
  // Labyrinth 0 must pass through untouched: no random number used, all 24 squares still battles,
  // and the column sizes, which the function could change, still 3.
  DungeonTokusyuPieceSet(game, 0, sizes);
  EXPECT_EQ(srnd(game), first);
  EXPECT_EQ(ColumnsWith({square::kBattle}).size(), 24u);
  EXPECT_EQ(sizes, (ColumnSizes{3, 3, 3, 3, 3, 3, 3, 3}));
}

}  // namespace
}  // namespace cathedrion
