/*
 * Checks single steps and whole-box fits at the corners of a character's box, calling the
 * collision routines directly on boxes placed by pixel. Corners 0 and 1 lie along the top, 2 and 3
 * along the bottom.
 */
#include <gtest/gtest.h>

#include "field/movement/collision.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class StepCheckTest : public WalkingTest {};

TEST_F(StepCheckTest, AStepOverTwoLevelsIsRefusedThoughEachCornerFits) {
  Enter({"......", "......", ".....P"}, "122");
  const int num = Make({.x = 1, .y = 0, .image_num = 16, .char_type = char_type::kSolid});
  // At y = 30 the box lies half on row 0 at level 1 and half on row 1 at level 2. Each corner
  // matches its own ground, yet the step is refused and the corner level checked below stays as it
  // was.
  StandAt(game, num, {60, 30});
  app.gchr_height[num] = {1, 1, 2, 2};
  EXPECT_EQ(mov_hit_chk(game, num, 66, 30, facing::kRight, 0), 63);
  EXPECT_EQ(app.gchr_height[num][1], 1);
  app.gchr_height[num] = {1, 1, 1, 1};
  StandAt(game, num, {60, 0});
  EXPECT_TRUE(IsStepFree(game, mov_hit_chk(game, num, 66, 0, facing::kRight, 0)));
}

TEST_F(StepCheckTest, AWholeBoxFitsOnALevelCellButNotLeftOfTheMap) {
  Enter({"......", "......", ".....P"});
  const int num = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kSolid});
  app.map_dat_height[2][1] = 15;
  EXPECT_EQ(land_hit_chk(game, num, 60, 60), 1);
  // Its corners keep their levels: a box half on the level cell does not fit.
  EXPECT_EQ(land_hit_chk(game, num, 90, 60), 0);
  app.gchr_height[num] = {15, 15, 15, 15};
  EXPECT_EQ(land_hit_chk(game, num, 120, 60), 2);
  EXPECT_EQ(land_hit_chk(game, num, -1, 60), 0);
}

TEST_F(StepCheckTest, ABlockedStepWithSomeoneAtItsOtherCornerStopsThePlayer) {
  Enter({"..#...", "......", "......", "P....."});
  const int player = app.plyIdx;
  StandAt(game, player, {60, 30});
  Make({.x = 2, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  // Cleared first, so that the 1 below can come only from this step.
  app.ply_hit_mst = 0;
  // Corner 1 meets the wall at (2, 0); corner 3 reaches the person at (2, 1).
  EXPECT_EQ(mov_hit_chk(game, player, 66, 30, facing::kRight, 0), 0x2000);
  EXPECT_EQ(app.ply_hit_mst, 1);
}

}  // namespace
}  // namespace cathedrion
