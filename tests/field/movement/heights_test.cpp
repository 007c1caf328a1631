/*
 * Checks how characters take their levels from the map and how bridges, the rectangles in
 * MLCDataTbl, are found under a cell, a box or a row of followers. The fixture gives the map cells
 * differing levels, so a corner read from a neighbouring cell shows up in the result. The probes
 * compare a level with the bridge's height: with the last argument false a character must be below
 * it, with true level with it or above.
 */
#include <gtest/gtest.h>

#include <array>

#include "field/characters/character_bits.h"
#include "field/movement/heights.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16;

class HeightsTest : public WalkingTest {
 protected:
  void SetUp() override {
    WalkingTest::SetUp();
    Enter({"......", ".P....", "......", "......"});
    // Each cell's level is its column plus four times its row, kept below the wildcard.
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 4; ++y) app.map_dat_height[x][y] = (x + 4 * y) % 15;
  }
  // The corners come in the order top left, top right, bottom left, bottom right, copied to an
  // array that can be compared and printed.
  std::array<int, 4> Corners(int num) {
    const auto& h = app.gchr_height[num];
    return {h[0], h[1], h[2], h[3]};
  }
};

TEST_F(HeightsTest, CornersTakeTheLevelsAtTheTargetAndKeepThemOffTheMap) {
  const int num = Make({.x = 3, .y = 3, .image_num = kTownsperson});
  struct Case {
    int x, y;
    std::array<int, 4> corners;
  };
  // At 90, 90 the box spans columns 1 and 2 and rows 1 and 2, giving 5, 6, 9 and 10. At -30 the
  // division by the cell size rounds towards zero, so the left corners still read column 0, while
  // -60 is column -1 and off the map.
  for (const Case& c :
       {Case{60, 60, {5, 5, 5, 5}}, Case{90, 90, {5, 6, 9, 10}}, Case{-30, 30, {0, 0, 4, 4}},
        Case{-60, 0, {9, 0, 9, 0}}, Case{300, 200, {2, 2, 9, 9}}, Case{330, 0, {5, 9, 5, 9}}}) {
    // The 9 marks a corner that was not written, as corners off the map keep what they held.
    app.gchr_height[num] = {9, 9, 9, 9};
    app.gchr_object_x[num] = c.x;
    app.gchr_object_y[num] = c.y;
    chr_height_set(game, num);
    EXPECT_EQ(Corners(num), c.corners) << c.x << "," << c.y;
  }
  // With the levels frozen the corners stay as the last case left them, though the cell at 0, 0
  // has level 0.
  app.gchr_flg2[num] |= chr_bit2::kHeightFrozen;
  app.gchr_object_x[num] = app.gchr_object_y[num] = 0;
  chr_height_set(game, num);
  EXPECT_EQ(Corners(num), (std::array<int, 4>{5, 9, 5, 9}));
}

TEST_F(HeightsTest, OnACrossingThePlayerKeepsItsLevelButOthersDoNot) {
  const int other = Make({.x = 3, .y = 3, .image_num = kTownsperson});
  game.m_IsMultiLevelCrossing = true;
  game.m_HeiMultiLevelCrossing = 12;
  // Both stand on cell 1, 1, whose level is 5, so only the player's 12 can have come from the
  // crossing.
  for (const int num : {int{app.plyIdx}, other}) {
    app.gchr_object_x[num] = app.gchr_object_y[num] = 60;
    chr_height_set(game, num);
  }
  EXPECT_EQ(Corners(app.plyIdx), (std::array<int, 4>{12, 12, 12, 12}));
  EXPECT_EQ(Corners(other), (std::array<int, 4>{5, 5, 5, 5}));
}

TEST_F(HeightsTest, TheLowestCornerAndTheFirstBridgeOverACell) {
  const int num = Make({.x = 3, .y = 3, .image_num = kTownsperson});
  // The wildcard 15 is also the highest value, so it is the result only when no corner holds a
  // real level.
  for (const auto& [corners, low] : {std::pair{std::array<int8_t, 4>{15, 15, 15, 15}, 15},
                                     std::pair{std::array<int8_t, 4>{15, 3, 7, 15}, 3},
                                     std::pair{std::array<int8_t, 4>{0, 15, 15, 15}, 0}}) {
    app.gchr_height[num] = corners;
    EXPECT_EQ(GetGchrHeightLow(game, num), low);
  }
  game.MLCDataTbl.clear();
  EXPECT_EQ(GetIdxOnMLCData(game, 0, 0), -1);
  EXPECT_FALSE(IsOnMLCData(game, 0, 0));
  // The rectangles overlap on 2, 1 and 3, 1, where the first in the table wins. Their far edges
  // are left out: the second starts at column 1, is 4 wide and ends with column 4.
  game.MLCDataTbl = {{.mapX = 2, .mapY = 1, .sizX = 2, .sizY = 2, .height = 6},
                     {.mapX = 1, .mapY = 1, .sizX = 4, .sizY = 1, .height = 5}};
  struct Case {
    int mx, my, index;
  };
  for (const Case c : {Case{2, 1, 0}, Case{3, 2, 0}, Case{1, 1, 1}, Case{4, 1, 1}, Case{4, 2, -1},
                       Case{5, 1, -1}, Case{2, 3, -1}, Case{1, 0, -1}}) {
    EXPECT_EQ(GetIdxOnMLCData(game, c.mx, c.my), c.index) << c.mx << "," << c.my;
    EXPECT_EQ(IsOnMLCData(game, c.mx, c.my), c.index != -1) << c.mx << "," << c.my;
  }
}

TEST_F(HeightsTest, ACrossingProbeTestsTheBoxCornersThenTheHeadByLevel) {
  game.MLCDataTbl = {{.mapX = 2, .mapY = 1, .sizX = 1, .sizY = 1, .height = 6}};
  struct Case {
    int cx, cy;
    bool head;
    int height;
    bool up, expected;
  };
  // The bridge covers 120 to 179 across and 60 to 119 down. A box at 61 reaches 120 with its last
  // pixel and touches it, one at 60 ends at 119 and does not. The head lies above the box, so at
  // 120, 120 it alone touches. A height of -1 leaves the level out; otherwise 5 passes under the
  // bridge of 6, and 6 passes over.
  for (const Case c :
       {Case{120, 60, false, -1, false, true}, Case{61, 60, false, -1, false, true},
        Case{60, 60, false, -1, false, false}, Case{120, 1, false, -1, false, true},
        Case{120, 0, false, -1, false, false}, Case{120, 120, false, -1, false, false},
        Case{120, 120, true, -1, false, true}, Case{120, 165, true, -1, false, false},
        Case{120, 60, false, 5, false, true}, Case{120, 60, false, 6, false, false},
        Case{120, 60, false, 6, true, true}, Case{120, 60, false, 5, true, false}}) {
    EXPECT_EQ(IsCharMultiLevelCrossing(game, c.cx, c.cy, c.head, c.height, c.up), c.expected)
        << c.cx << "," << c.cy << " head " << c.head << " height " << c.height << " up " << c.up;
  }
}

TEST_F(HeightsTest, TheFairyProbeTestsThePlayerAndEachFollowerByThePlayersLowestLevel) {
  const int num = app.plyIdx;
  app.gchr_x[num] = app.gchr_y[num] = 0;
  // The lowest corner, 4, decides, so the player counts as under the bridge of 6 though the other
  // three corners are above it.
  app.gchr_height[num] = {7, 4, 7, 7};
  app.fairy_narabi.fill(-1);
  game.MLCDataTbl.clear();
  EXPECT_FALSE(IsFairyMultiLevelCrossing(game, false));
  game.MLCDataTbl = {{.mapX = 4, .mapY = 2, .sizX = 1, .sizY = 1, .height = 6}};
  EXPECT_FALSE(IsFairyMultiLevelCrossing(game, false));
  // A follower's place counts only while its entry is not -1, so clearing the entry later is
  // enough to take it out.
  app.fairy_narabi[2] = 1;
  app.fairy_x[2] = 240;
  app.fairy_y[2] = 180;  // only its head touches the bridge
  EXPECT_TRUE(IsFairyMultiLevelCrossing(game, false));
  EXPECT_FALSE(IsFairyMultiLevelCrossing(game, true));
  app.gchr_height[num] = {7, 7, 7, 7};
  EXPECT_FALSE(IsFairyMultiLevelCrossing(game, false));
  EXPECT_TRUE(IsFairyMultiLevelCrossing(game, true));
  app.fairy_narabi[2] = -1;
  EXPECT_FALSE(IsFairyMultiLevelCrossing(game, true));
  // With no follower left, the player's own box on the bridge must be enough.
  app.gchr_x[num] = 240;
  app.gchr_y[num] = 120;
  EXPECT_TRUE(IsFairyMultiLevelCrossing(game, true));
}

}  // namespace
}  // namespace cathedrion
