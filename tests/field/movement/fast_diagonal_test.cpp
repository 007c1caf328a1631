#include <gtest/gtest.h>

#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Walking up and to the right past the corner of a wall, at either speed: the box enters the wall
// by no more than the pixels of one frame of a diagonal step, and the player slips along its side
// and goes on.
TEST_F(WalkingTest, ADiagonalWalkSlipsPastAWallCornerAtEitherSpeed) {
  for (const int fast : {0, 1}) {
    Enter({"#....", "P....", ".....", "....."});
    app.sys_save[sys::kFastWalk] = fast;
    for (int frame = 0; frame < 20; ++frame) {
      Hold(_KEY_DIR_UP | _KEY_DIR_RIGHT);
      const Pos2Int at = Player();
      const Pos2Int overlap = Pos2Int{60, 60} - at;
      ASSERT_FALSE(overlap.x >= 6 && overlap.y >= 6)
          << "fast " << fast << " frame " << frame << " at " << at.x << "," << at.y;
    }
    EXPECT_GE(Player().x, 60) << "fast " << fast;
    EXPECT_LT(Player().y, 60) << "fast " << fast;
  }
}

}  // namespace
}  // namespace cathedrion
