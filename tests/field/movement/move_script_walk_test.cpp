/*
 * Writes small move scripts into the script data and runs them frame by frame, with the move
 * routine followed by a field frame that does the walking. A facing byte walks one cell, 0x81 and
 * a number pass the steps on to another character, 0x85 boards and 0x80 ends the script.
 */
#include <gtest/gtest.h>

#include "field/characters/facing.h"
#include "field/map/field_frame.h"
#include "field/walking_fixture.h"
#include "script/field/scripted_moves.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class MoveScriptWalkTest : public WalkingTest {
 protected:
  static constexpr int kScript = 1000;

  MoveScriptWalkTest() {
    Enter({"..........", ".P........", ".........."});
    other = Make({.x = 1, .y = 2, .image_num = 16});
    app.scr_msg_idx = -1;
    app.npc_eve_req = -1;
  }

  void Put(const std::vector<int>& bytes) {
    int at = kScript;
    // The cast keeps the bit pattern, so marks from 0x80 up are stored as negative values.
    for (const int byte : bytes) app.scr_data[at++] = static_cast<int8_t>(byte);
  }

  // Runs the move script as the move opcode does, one call a field frame; the frames it took.
  int RunToEnd(int limit = 600) {
    // The field frame is run only while the script goes on. The limit turns a script that never
    // ends into -1, which the tests catch instead of hanging.
    for (int frame = 1; frame <= limit; ++frame) {
      ++app.sysTim;
      if (chr_mov_ctrl(game, kScript)) return frame;
      run_scr(game);
    }
    return -1;
  }

  int other = 0;
};

TEST_F(MoveScriptWalkTest, TheFieldWalksEachStepOfTheScript) {
  const Pos2Int start = Player();
  Put({facing::kRight, facing::kRight, facing::kDown, 0x80});
  const int frames = RunToEnd();
  ASSERT_GT(frames, 0) << "the script never ended";
  EXPECT_EQ(Player(), (start + Pos2Int{120, 60}));
  EXPECT_EQ(app.player_walk_end_flg, 7);
  EXPECT_GE(frames, 3 * game.cel_move_cnt) << "each step is walked, not jumped";
}

TEST_F(MoveScriptWalkTest, AnotherCharacterWalksAndThePlayerStays) {
  const Pos2Int start = Player();
  const Pos2Int theirs = PositionOf(game, other);
  Put({0x81, other, facing::kRight, facing::kRight, 0x80});
  ASSERT_GT(RunToEnd(), 0);
  EXPECT_EQ(PositionOf(game, other), (theirs + Pos2Int{120, 0}));
  EXPECT_EQ(Player(), start);
}

// A boarding byte sends the player onto the vehicle's cell, however far, at the script's speed.
TEST_F(MoveScriptWalkTest, ABoardingStepWalksOntoTheVehicle) {
  ASSERT_EQ(other, 1);
  app.scr_hensu[var::kEventKind] = 3;
  // The player starts at 60, 60, so this is six columns and one row away, more than a facing byte
  // could cover.
  StandAt(game, other, {420, 120});
  Put({0x85, 0x80});
  ASSERT_GT(RunToEnd(), 0);
  EXPECT_EQ(Player(), (Pos2Int{420, 120}));
  EXPECT_EQ(app.chr_mov_x, 420);
  EXPECT_EQ(app.chr_mov_y, 120);
}

}  // namespace
}  // namespace cathedrion
