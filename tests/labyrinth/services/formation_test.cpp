/*
 * Tests the formation screen: who is found in a row, how the cursor moves, how two picks swap
 * rows, and how back undoes a pick or closes the screen. Most tests lay out a party with Party,
 * run the opening with Open, then feed keys a frame at a time and read the cursor, the pick and
 * the stored rows. Input counts only once the 20 opening frames are over.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/system/input.h"
#include "labyrinth/services/formation.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_ids.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class Formation : public LabyrinthTest {
 protected:
  // Two tables with different indexes: kFormation goes by slot and holds a member, kFormationRow
  // goes by member and holds a row. Members {3, 1} with rows {2, 0} put member 3 in row 2 and
  // member 1 in row 0. Both lists need the same length, at most six; unused slots get -1.
  Formation() { StartRun(); }

  // Party slots hold `members`, which stand in `rows`.
  void Party(std::vector<int> members, std::vector<int> rows) {
    app.player_max = static_cast<int>(members.size());
    for (int slot = 0; slot < 6; ++slot)
      vars[var::kFormation + slot] = slot < app.player_max ? members[slot] : -1;
    for (int member = 0; member < 6; ++member) vars[var::kFormationRow + member] = 0;
    for (size_t slot = 0; slot < members.size(); ++slot)
      vars[var::kFormationRow + members[slot]] = rows[slot];
  }

  void Open() {
    DungeonTairetuChgInit(game);
    for (int frame = 0; frame < 20; ++frame) Frame();
  }

  // The button is let go at the end, so that a second call is a new press.
  void PadBack() {
    engine_->input().SetPadButton(engine::JoystickButton::kY, true);
    Step();
    Frame();
    engine_->input().SetPadButton(engine::JoystickButton::kY, false);
    Step();
  }
};

// With members {3, 1} in rows {2, 0}, asking for row 1 or row 2 gives 3. With rows {0, 1} both
// give -1, because the question about the middle is put to the back, where nobody stands. Three
// members are looked up row by row, and when all share row 0 the first slot's member, 2, is the
// answer.
TEST_F(Formation, TheCharacterInARowCountsTheMiddleAsTheBackInASmallParty) {
  struct Case {
    std::vector<int> members, rows;
    std::array<int, 3> by_row;
  };
  for (const auto& test : {Case{{2, 0, 1}, {1, 2, 0}, {1, 2, 0}}, Case{{3, 1}, {2, 0}, {1, 3, 3}},
                           Case{{3, 1}, {0, 1}, {3, -1, -1}}, Case{{4}, {0}, {4, -1, -1}},
                           Case{{2, 0, 1}, {0, 0, 0}, {2, -1, -1}}}) {
    SCOPED_TRACE(testing::Message()
                 << test.members.size() << " members, first row " << test.rows[0]);
    Party(test.members, test.rows);
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(GetThatPosChrID(game, row), test.by_row[row]) << row;
  }
}

// The back button, from the pad or as the screen's back action, drops a pick before it closes
// the screen, which then shuts in ten frames.
TEST_F(Formation, BackDropsAPickThenCloses) {
  for (const bool by_pad : {true, false}) {
    SCOPED_TRACE(by_pad);
    Party({0, 1, 2}, {0, 1, 2});
    Open();
    Frame(_KEY_DIR_1);
    ASSERT_EQ(app.tairetuChgIdx, 1);
    const auto back = [&] { by_pad ? PadBack() : DungeonTairetuChgRet(game); };
    // Cleared just before the back action, so that the sound of the earlier pick cannot be taken
    // for its own.
    game.plyKeepSe = kNoSound;
    back();
    EXPECT_EQ(app.tairetuChgIdx, -1);
    EXPECT_FALSE(app.isTairetuChgClose);
    EXPECT_EQ(game.plyKeepSe, by_pad ? sound::kDecide : kNoSound);
    back();
    EXPECT_TRUE(app.isTairetuChgClose);
    EXPECT_EQ(app.sftKeyChg, soft_key_label::kEmpty);
    // Nine frames leave the step unchanged; the tenth returns to the square choice.
    for (int frame = 1; frame < 10; ++frame) Frame();
    EXPECT_EQ(app.dungeonPha, LabyrinthStep::kFormation);
    Frame();
    EXPECT_EQ(app.dungeonPha, LabyrinthStep::kSquareChoice);
  }
}

// The front stands on the right, so the left key walks toward the back, round to the front.
TEST_F(Formation, TheSideKeysWalkTheMembersRound) {
  struct Case {
    int members;
    int64_t key;
    std::array<int, 3> cursors;
  };
  for (const auto& [members, key, cursors] :
       {Case{3, _KEY_DIR_LEFT, {1, 2, 0}}, Case{3, _KEY_DIR_RIGHT, {2, 1, 0}},
        Case{2, _KEY_DIR_LEFT, {1, 0, 1}}, Case{1, _KEY_DIR_RIGHT, {0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << members << " members, key " << key);
    Party({0, 1, 2}, {0, 1, 2});
    // Fewer members than Party laid out: the slots past player_max stay filled, yet the cursor
    // must not reach them.
    app.player_max = members;
    Open();
    for (const int cursor : cursors) {
      game.plyKeepSe = kNoSound;
      // Held for one frame only, so each round asks for a single step. With three members, left
      // goes 0, 1, 2 and back to 0.
      app.joyCnt = key;
      Frame();
      app.joyCnt = 0;
      EXPECT_EQ(app.tairetutCurIdx, cursor);
      // The sound is expected even for a party of one, whose cursor stays at 0.
      EXPECT_EQ(game.plyKeepSe, sound::kCursor);
    }
  }
}

TEST_F(Formation, NothingIsTakenWhileTheScreenOpens) {
  Party({0, 1, 2}, {0, 1, 2});
  DungeonTairetuChgInit(game);
  // One frame short of the opening, with a direction and a member key given in each.
  for (int frame = 0; frame < 19; ++frame) {
    app.joyCnt = _KEY_DIR_LEFT;
    Frame(_KEY_DIR_1);
  }
  app.joyCnt = 0;
  EXPECT_EQ(app.tairetutCurIdx, 0);
  EXPECT_EQ(app.tairetuChgIdx, -1);
  EXPECT_EQ(app.tairetuChgAniTime, 19);
}

TEST_F(Formation, FrontAndBackSwapAndTheMiddleStays) {
  Party({0, 1, 2}, {0, 1, 2});
  Open();
  Frame(_KEY_DIR_0);
  Frame(_KEY_DIR_SELECT);
  EXPECT_EQ(app.tairetuChgIdx, -1) << "the same member twice drops the pick";
  // The pick was dropped above, so member 0 has to be picked again before member 2 can complete
  // the swap.
  Frame(_KEY_DIR_0);
  Frame(_KEY_DIR_2);
  EXPECT_EQ(vars[var::kFormationRow + 0], 2);
  EXPECT_EQ(vars[var::kFormationRow + 1], 1);
  EXPECT_EQ(vars[var::kFormationRow + 2], 0);
  EXPECT_EQ(app.tairetuChgIdx, -1);
  EXPECT_EQ(GetFormationTopChr(game), 2);
  EXPECT_EQ(GetFormationBackChr(game), 0);
}

}  // namespace
}  // namespace cathedrion
