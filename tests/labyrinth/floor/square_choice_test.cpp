/*
 * Checks how the next square of a labyrinth floor is chosen and what finishing a square does.
 * Column lays out a bare floor with chosen lines into one column, and Keys feeds one press to the
 * square choice and runs its control once. The tests read the result from app, vars and the floor
 * grid. That state carries over from press to press, so the order of the presses within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/secret_room.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_ids.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

using enum LabyrinthStep;

class SquareChoiceTest : public LabyrinthTest {
 protected:
  SquareChoiceTest() { StartRun(); }

  // Every square an event, and lines from `from` in the column before `column` to `rows`.
  void Column(int column, int from, const std::vector<int>& rows) {
    for (int c = 0; c < 8; ++c)
      for (int r = 0; r < 3; ++r) SquareAt(game, c, r).kind = square::kEvent;
    for (int line = 0; line < 9; ++line) LineInto(game, column, line) = 0;
    for (const int row : rows) LineInto(game, column, 3 * from + row) = 1;
    vars[var::kLabyrinthColumn] = column;
    vars[var::kLabyrinthRow] = from;
  }
  // Both trigger fields get the same keys, so the press is seen whichever one is read. The phase
  // is set back on each call, since an earlier decision may have moved it on.
  void Keys(int64_t pressed) {
    app.joyTrg = app.joyOldOffTrg = pressed;
    app.dungeonPha = kSquareChoice;
    DMasuSelectCtrl(game);
  }
};

TEST_F(SquareChoiceTest, TheCursorCountsOnlyTheSquaresThatTheLinesReach) {
  Column(3, 1, {0, 2});
  // With lines to rows 0 and 2, place 0 is row 0 and place 1 is row 2. Places 2 and 5 lie past the
  // count of two and come back unchanged.
  const struct { int cursor, row; } cases[] = {{0, 0}, {1, 2}, {2, 2}, {5, 5}};
  for (const auto& [cursor, row] : cases) {
    app.selPieceY = cursor;
    EXPECT_EQ(DungeonPieceActSelYGet(game), row) << cursor;
  }
  Column(3, 0, {1});
  app.selPieceY = 0;
  EXPECT_EQ(DungeonPieceActSelYGet(game), 1);
  app.selPieceY = 1;
  EXPECT_EQ(DungeonPieceActSelYGet(game), 1) << "past the count, the cursor itself";
}

TEST_F(SquareChoiceTest, ABattleAheadIsOneThatCanStillBeReached) {
  // A battle, a strong enemy and kind 15 count if their square is marked reachable; a boss does
  // not, nor does a battle in column 7. The case in column 0 counts although the run stands at
  // column 3, so the mark decides and not the position.
  const struct {
    int column, kind;
    bool reachable, ahead;
  } cases[] = {
      {3, square::kBattle, true, true},
      {3, square::kStrongEnemy, true, true},
      {3, 15, true, true},
      {3, square::kBoss, true, false},
      {3, square::kTreasure, true, false},
      {3, square::kBattle, false, false},
      {6, square::kBattle, true, true},
      {7, square::kBattle, true, false},
      {0, square::kStrongEnemy, true, true},
  };
  for (const auto& [column, kind, reachable, ahead] : cases) {
    Column(3, 0, {0});
    DungeonMovablePieceCheckInit(game, false);
    SquareAt(game, column, 1).kind = static_cast<int16_t>(kind);
    app.isMovablePiece[column][1] = reachable;
    EXPECT_EQ(IsDungeonAheadBtlPiece(game), ahead) << column << " " << kind << " " << reachable;
  }
}

TEST_F(SquareChoiceTest, TheKeysMoveTheCursorAndArmTheTicket) {
  Column(3, 1, {0, 1, 2});
  app.selPieceY = 0;
  app.isDTicket = false;
  Keys(_KEY_DIR_UP);
  EXPECT_EQ(app.selPieceY, 2);
  Keys(_KEY_DIR_DOWN);
  EXPECT_EQ(app.selPieceY, 0);

  SetHimituValue(game, boost::kDeathTickets, 0);
  Keys(_KEY_DIR_RIGHT);
  EXPECT_FALSE(app.isDTicket) << "no ticket";
  SetHimituValue(game, boost::kDeathTickets, 1);
  game.plyKeepSe = -1;
  Keys(_KEY_DIR_LEFT);
  EXPECT_TRUE(app.isDTicket);
  EXPECT_EQ(game.plyKeepSe, sound::kCursor);
  Keys(_KEY_DIR_UP);
  EXPECT_EQ(app.selPieceY, 0) << "the cursor waits on the ticket";
  EXPECT_TRUE(app.isDTicket);
  Keys(_KEY_DIR_RIGHT);
  EXPECT_FALSE(app.isDTicket);

  // Deciding on the ticket asks for it; without a battle ahead a dialog says so.
  Keys(_KEY_DIR_LEFT);
  ASSERT_TRUE(app.isDTicket);
  // Column made every square an event, so no reachable square can hold a battle yet.
  DungeonMovablePieceCheckInit(game, false);
  app.diaStr.clear();
  Keys(_KEY_DIR_SELECT);
  EXPECT_EQ(app.diaStr, u"進行方向にバトルマスがありません。");
  EXPECT_EQ(app.dungeonPha, kSquareChoice);

  app.dialogFlg = 0;
  SquareAt(game, 3, 2).kind = square::kBattle;
  app.isMovablePiece[3][2] = true;
  // A reachable battle now exists, but the used mark still brings the same refusal. Once it is
  // cleared, the same key leads to the ticket phase.
  vars[var::kDeathTicketUsed] = 1;
  app.diaStr.clear();
  Keys(_KEY_DIR_22);
  EXPECT_EQ(app.diaStr, u"進行方向にバトルマスがありません。") << "used on this floor";
  app.dialogFlg = 0;
  vars[var::kDeathTicketUsed] = 0;
  Keys(_KEY_DIR_22);
  EXPECT_EQ(app.dungeonPha, kDeathTicket);
}

// A choice button or a square tapped on the floor map takes its place among the squares at once,
// the buttons before the floor map; a place past the reachable squares is taken as its row.
TEST_F(SquareChoiceTest, ATappedButtonOrSquareIsTakenAtOnce) {
  const struct {
    int64_t keys;
    int place, row;
  } cases[] = {
      {KeyBit(KEY_DIR_0 + 1), 1, 1},
      {KeyBit(KEY_DIR_24), 0, 0},
      {KeyBit(KEY_DIR_24 + 1) | KeyBit(KEY_DIR_0), 0, 0},
      {KeyBit(KEY_DIR_24 + 2), 2, 2},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.place);
    Column(3, 1, {0, 1});
    for (int row = 0; row < 3; ++row) SquareAt(game, 3, row).content = static_cast<int16_t>(row);
    // Starts the cursor away from the expected place, at 0 for place 1 and at 1 for places 0 and
    // 2, so the check cannot pass without a move.
    app.selPieceY = 1 - step.place % 2;
    app.isDTicket = false;
    Keys(step.keys);
    EXPECT_EQ(app.selPieceY, step.place);
    EXPECT_EQ(app.dungeonPha, kSlideOut);
    EXPECT_EQ(app.actionPieceData, step.row);
  }
}

TEST_F(SquareChoiceTest, NoTicketIsArmedInTheFirstLabyrinth) {
  StartRun(kFirstLabyrinthMap);
  SetHimituValue(game, boost::kDeathTickets, 1);
  Column(3, 1, {0, 1});
  app.isDTicket = false;
  Keys(_KEY_DIR_RIGHT);
  EXPECT_FALSE(app.isDTicket);
}

TEST_F(SquareChoiceTest, FinishingTheBossSquareAndThePastEnd) {
  // Column 7 is the last of the grid. Finishing its square moves the run to column 8, one past the
  // end, and a second call from there must leave the column as it is.
  Column(7, 1, {0});
  app.selPieceY = 0;
  app.isKaisouChg = false;
  DungeonAdvanceCell(game);
  EXPECT_EQ(SquareAt(game, 7, 0).kind, 13);
  EXPECT_EQ(vars[var::kLabyrinthColumn], 8);
  EXPECT_EQ(vars[var::kLabyrinthRow], 0);

  const int kind = SquareAt(game, 7, 1).kind;
  DungeonAdvanceCell(game);
  EXPECT_EQ(vars[var::kLabyrinthColumn], 8) << "it goes no further";
  EXPECT_EQ(SquareAt(game, 7, 1).kind, kind);

  app.isKaisouChg = true;
  vars[var::kLabyrinthColumn] = 2;
  DungeonAdvanceCell(game);
  EXPECT_FALSE(app.isKaisouChg);
  EXPECT_EQ(vars[var::kLabyrinthColumn], 2) << "skipped once after a floor change";
}

}  // namespace
}  // namespace cathedrion
