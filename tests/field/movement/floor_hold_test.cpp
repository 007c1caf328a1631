#include <gtest/gtest.h>

#include "field/movement/special_floors.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class FloorHoldTest : public WalkingTest {};

// A character that no floor carries is held as the first floor's rider is: while that floor
// moves, or until it has reached its target.
TEST_F(FloorHoldTest, ACharacterNoFloorCarriesIsHeldByTheFirstFloor) {
  Enter({"......", "......", ".....P"});
  const int npc = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  ASSERT_EQ(mov_yuka_ctrl_idx_get(game, npc), -1);
  struct Case {
    int target_x, push, held;
  };
  for (const Case c : {Case{60, 0, 0}, {66, 0, 1}, {60, 6, 1}}) {
    app.gchr_object_x[npc] = c.target_x;
    app.mov_yuka_x[0] = c.push;
    EXPECT_EQ(mov_yuka_chk(game, npc), c.held) << c.target_x << " " << c.push;
    app.gchr_object_x[app.plyIdx] = app.gchr_x[app.plyIdx] + (c.target_x - 60);
    EXPECT_EQ(mov_yuka_chk(game, app.plyIdx), c.held) << c.target_x << " " << c.push;
    app.gchr_object_x[app.plyIdx] = app.gchr_x[app.plyIdx];
  }
}

}  // namespace
}  // namespace cathedrion
