#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "field/movement/jumps.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16;

// The player stands on row 1 at level 2 and steps down onto row 2; its step target is that row.
TEST_F(WalkingTest, TheLedgeCheckFindsJumpsDropsAndWhatStopsThem) {
  struct Case {
    std::string_view name;
    std::array<std::string_view, 3> rows;  // rows 2 to 4
    std::string_view levels;               // of rows 2 to 4
    int x, y, vec, mode;
    int expected;
    int landing_y;  // -1: nothing stored
    std::array<int8_t, 4> corners = {2, 2, 2, 2};
    bool someone_below = false;
  };
  const std::vector<Case> cases = {
      {"one cell", {"===", "...", "..."}, "311", 60, 120, 3, 0, 1, 180},
      {"two cells", {"===", "===", "..."}, "331", 60, 120, 3, 0, 1, 240},
      {"no landing", {"===", "===", "==="}, "333", 60, 120, 3, 0, -2, -1},
      {"landing not lower", {"===", "...", "..."}, "322", 60, 120, 3, 0, -1, -1},
      {"wall", {"###", "...", "..."}, "311", 60, 120, 3, 0, -2, -1},
      {"drop", {"...", "...", "..."}, "111", 60, 120, 3, 0, 2, 180},
      {"uneven drop", {"...", "...", "..."}, "111", 60, 120, 3, 0, -1, -1, {2, 2, 2, 3}},
      {"level", {"...", "...", "..."}, "222", 60, 120, 3, 0, -1, -1},
      {"someone below", {"===", "...", "..."}, "311", 60, 120, 3, 0, -3, -1, {2, 2, 2, 2}, true},
      {"sideways in mode 0", {"...", "...", "..."}, "111", 60, 120, 0, 0, -1, -1},
      {"sideways into a ledge", {"..=", "...", "..."}, "223", 120, 120, 0, 1, -2, -1},
      {"mode 1 stores nothing", {"===", "...", "..."}, "311", 60, 120, 3, 1, 1, -1},
      {"off the map", {"...", "...", "..."}, "111", 60, 420, 3, 0, -1, -1},
  };
  for (const Case& c : cases) {
    Enter({"...", ".P.", c.rows[0], c.rows[1], c.rows[2], "...", "..."},
          std::string("22") + std::string(c.levels) + "11");
    const int num = app.plyIdx;
    app.gchr_height[num] = c.corners;
    app.gchr_object_x[num] = 60;
    app.gchr_object_y[num] = 120;
    app.ply_efe_num = -1;
    if (c.someone_below)
      Make({.x = 1, .y = 3, .image_num = kTownsperson, .char_type = char_type::kSolid});
    app.ply_act_mov_pos.fill(-1);
    EXPECT_EQ(ply_jump_chk_sub(game, c.x, c.y, c.vec, c.mode), c.expected) << c.name;
    EXPECT_EQ(app.ply_act_mov_pos[2], c.landing_y == -1 ? -1 : 60) << c.name;
    EXPECT_EQ(app.ply_act_mov_pos[3], c.landing_y) << c.name;
  }
}

TEST_F(WalkingTest, NoLedgeIsJumpedUnderABridgeDuringAnActionOrOnAMapWithoutLedges) {
  for (const int reason : {0, 1, 2, 3}) {
    Enter({"...", ".P.", "===", "...", "...", "..."}, "223111");
    const int num = app.plyIdx;
    app.gchr_height[num] = {2, 2, 2, 2};
    app.gchr_object_x[num] = 60;
    app.gchr_object_y[num] = 120;
    app.ply_efe_num = reason == 1 ? 0 : -1;
    if (reason == 2) game.MLCDataTbl = {{.mapX = 1, .mapY = 2, .sizX = 1, .sizY = 1, .height = 3}};
    if (reason == 3) app.atrWlk[tile_kind::kCounter] = 4999;
    EXPECT_EQ(ply_jump_chk_sub(game, 60, 120, 3, 0), reason == 0   ? 1
                                                     : reason == 3 ? -2
                                                                   : -1)
        << reason;
    game.MLCDataTbl.clear();
  }
}

// Thrown upwards, an object climbs a cliff face one level up only straight in front of the
// thrower; over it, it flies on at the new level and may come down there or beyond. A cliff face
// met beyond its first two samples, or a second one over the plateau, is too high, and one met
// while it comes down is a cliff. The thrower stands on the bottom row, at level 1.
TEST_F(WalkingTest, AThrowClimbsOneCliffFaceInFrontOfTheThrowerAndLandsOverIt) {
  struct Case {
    std::string_view name;
    std::vector<std::string_view> rows;
    std::string_view levels;
    int masu;
    int expected;
  };
  const std::vector<Case> cases = {
      {"face beyond the first samples",
       {"...", "...", "...", "===", "...", ".P."},
       "222211",
       3,
       throw_check::kTooHigh},
      {"onto the plateau",
       {"...", "...", "...", "...", "===", ".P."},
       "222221",
       3,
       throw_check::kLands},
      {"over a deep face onto the plateau",
       {"...", "...", "...", "===", "===", ".P."},
       "222221",
       4,
       throw_check::kLands},
      {"over the plateau and down its far side",
       {"...", "...", "...", "...", "===", ".P."},
       "111221",
       5,
       throw_check::kLands},
      {"down two levels while coming down",
       {"...", "...", "...", "...", "===", ".P."},
       "001221",
       5,
       throw_check::kTooShort},
      {"a second face over the plateau",
       {"...", "...", "===", "...", "===", ".P."},
       "333221",
       5,
       throw_check::kTooHigh},
      {"a second face while coming down",
       {"...", "...", "===", "...", "===", ".P."},
       "333221",
       4,
       throw_check::kCliff},
      {"two levels up",
       {"...", "...", "...", "...", "===", ".P."},
       "333331",
       3,
       throw_check::kTooHigh},
  };
  for (const Case& c : cases) {
    Enter(c.rows, c.levels);
    const int stone = Make({.x = 0, .y = 0, .image_num = 57, .char_type = char_type::kBox});
    app.gchr_muki[0] = facing::kUp;
    app.throw_chk_pos = {-1, -1};
    EXPECT_EQ(chr_throw_chk_sub(game, stone, c.masu, 0, 0), c.expected) << c.name;
    if (c.expected != throw_check::kLands) continue;
    // The last sample, a fixed count of steps from the start.
    EXPECT_EQ(app.throw_chk_pos[0], kCellSize) << c.name;
    EXPECT_EQ(app.throw_chk_pos[1], 5 * kCellSize - (6 * c.masu + 1) * WalkStep(game)) << c.name;
  }
}

}  // namespace
}  // namespace cathedrion
