/*
 * Sends single script steps to gchr_move and gctrl_gchr_move on a map 6 cells wide and 4 high and
 * reads back the target they set, not a walked position. A cell is 60 pixels, so the person at
 * cell (2, 1) starts at (120, 60). StandAt puts a character back before most calls, because an
 * accepted step leaves a new target behind. The ride cases rewrite the map cell in front of the
 * player and then restore it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "field/characters/facing.h"
#include "field/movement/movement.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The one-cell steps of a move command, which test only the edge of twice the map and a ride.
class ScriptStepTest : public WalkingTest {
 protected:
  ScriptStepTest() {
    Enter({"..#...", "......", "......", "P....."});
    person = Make({.x = 2, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
    other = Make({.x = 3, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  }
  Pos2Int Target(int num) const { return {app.gchr_object_x[num], app.gchr_object_y[num]}; }
  int person = 0, other = 0;
};

TEST_F(ScriptStepTest, ADiagonalStepMovesBothWaysButFacesAcross) {
  struct Case {
    int code;
    Pos2Int to;
    int facing;
  };
  // From (120, 60) an up-right step targets (180, 0). The horizontal half of a diagonal decides
  // the facing, while a plain kUp keeps its own.
  for (const Case c : {Case{facing::kUpRight, {180, 0}, facing::kRight},
                       {facing::kDownRight, {180, 120}, facing::kRight},
                       {facing::kUpLeft, {60, 0}, facing::kLeft},
                       {facing::kDownLeft, {60, 120}, facing::kLeft},
                       {facing::kUp, {120, 0}, facing::kUp}}) {
    StandAt(game, person, {120, 60});
    gchr_move(game, person, c.code, kCellSize, 6, 1);
    EXPECT_EQ(Target(person), c.to) << c.code;
    EXPECT_EQ(app.gchr_move_muki[person], c.facing) << c.code;
    EXPECT_EQ(app.gchr_muki[person], c.facing) << c.code;
  }
}

TEST_F(ScriptStepTest, APersonWalksIntoWallsAndPeopleButNotPastTwiceTheMap) {
  StandAt(game, person, {120, 60});
  gchr_move(game, person, facing::kRight, kCellSize, 6, 1);  // where `other` stands
  EXPECT_EQ(Target(person), (Pos2Int{180, 60}));
  StandAt(game, person, {120, 60});
  // The '#' is column 2 of the top row, so its pixel position (120, 0) is exactly the cell above
  // the person.
  gchr_move(game, person, facing::kUp, kCellSize, 6, 1);  // into the wall
  EXPECT_EQ(Target(person), (Pos2Int{120, 0}));
  StandAt(game, person, {120, 60});
  // Twice the width is 2 * 6 * 60 = 720 pixels; 120 + 660 = 780 lies beyond it, so the target
  // stays put.
  gchr_move(game, person, facing::kRight, 11 * kCellSize, 6, 1);  // past twice the width
  EXPECT_EQ(Target(person), (Pos2Int{120, 60}));
  // The refused step left the target at 120, so the same distance now gives 780: a last argument
  // of 2 skips the edge test.
  gchr_move(game, person, facing::kRight, 11 * kCellSize, 6, 2);  // untested
  EXPECT_EQ(Target(person), (Pos2Int{780, 60}));
  StandAt(game, person, {120, 60});
  gchr_move(game, person, facing::kRight, 9 * kCellSize, 6, 1);  // inside twice the width
  EXPECT_EQ(Target(person), (Pos2Int{660, 60}));
  StandAt(game, person, {120, 60});
  gchr_move(game, person, facing::kDown, kCellSize, 0, 1);
  // After a call with 0 as its fifth argument and one with 0x10 in the code, the target has not
  // moved, but the person faces plain kDown without the extra bit.
  gchr_move(game, person, facing::kDown | 0x10, kCellSize, 6, 1);
  EXPECT_EQ(Target(person), (Pos2Int{120, 60}));
  EXPECT_EQ(app.gchr_muki[person], facing::kDown);
}

TEST_F(ScriptStepTest, ARideKeepsToWaterOrOffTheNoFlyingCells) {
  constexpr int kWater = 50, kNoFlying = 60;
  const int player = app.plyIdx;
  struct Case {
    int ride, code_ahead;
    bool someone_ahead, moves;
  };
  // Ride 4 accepts codes 47 and 136 but not their outer neighbours 46 and 137, which pins both
  // ends of its range. Ride 3 passes over someone standing ahead, where ride 1 is held.
  for (const Case c : {Case{1, 0, false, false},
                       {1, kWater, false, true},
                       {4, 47, false, true},
                       {4, 136, false, true},
                       {4, 137, false, false},
                       {4, 46, false, false},
                       {1, kWater, true, false},
                       {2, 0, false, true},
                       {2, kNoFlying, false, false},
                       {3, kWater, true, true}}) {
    app.scr_flg[flag::kRide] = c.ride;
    StandAt(game, player, {0, 180});
    StandAt(game, other, c.someone_ahead ? Pos2Int{60, 180} : Pos2Int{300, 0});
    const int32_t kept = app.map_data[1][3];
    // Only the low byte carries the code under test; the cell's other bits are kept.
    app.map_data[1][3] = (kept & ~0xFF) | c.code_ahead;
    const int steps = app.gchr_stp_cnt[player];
    gchr_move(game, player, facing::kRight, kCellSize, 6, 1);
    EXPECT_EQ(Target(player), (c.moves ? Pos2Int{60, 180} : Pos2Int{0, 180}))
        << c.ride << " " << c.code_ahead << " " << c.someone_ahead;
    // A refused step is counted in gchr_stp_cnt, an accepted one is not.
    EXPECT_EQ(app.gchr_stp_cnt[player], steps + (c.moves ? 0 : 1)) << c.ride << " " << c.code_ahead;
    app.map_data[1][3] = kept;
  }
  // A trigger ahead does not hold a ship.
  app.scr_flg[flag::kRide] = 1;
  app.gchr_char_type[other] = char_type::kTrigger;
  StandAt(game, player, {0, 180});
  StandAt(game, other, {60, 180});
  app.map_data[1][3] = (app.map_data[1][3] & ~0xFF) | kWater;
  gchr_move(game, player, facing::kRight, kCellSize, 6, 1);
  EXPECT_EQ(Target(player), (Pos2Int{60, 180}));
}

TEST_F(ScriptStepTest, APersonStepsOnNoTrigger) {
  const int trigger = Make({.x = 2, .y = 2, .image_num = 60, .char_type = char_type::kTrigger});
  StandAt(game, person, {120, 60});
  gctrl_gchr_move(game, person, facing::kDown, 6, step_kind::kPlayer, 6);
  EXPECT_EQ(Target(person), (Pos2Int{120, 60}));
  app.gchr_char_type[trigger] = char_type::kPerson;
  // Position and target both leave the column, so the way down is free and a step of 6 pixels
  // gives 66.
  app.gchr_x[trigger] = 300;
  app.gchr_object_x[trigger] = 300;
  gctrl_gchr_move(game, person, facing::kDown, 6, step_kind::kPlayer, 6);
  EXPECT_EQ(Target(person), (Pos2Int{120, 66}));
}

}  // namespace
}  // namespace cathedrion
