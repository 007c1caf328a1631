/*
 * Checks route finding at its edges: the cheap wall test, the quick test of a two by two block,
 * the shift of a tap target when the view wraps on a looping map, and the first move out of open
 * ground. The tests that go through the game share its tap fields and its wait counter, which
 * decides whether a call may plan again. The planner tests fill grids of their own and must call
 * LookAround before they ask anything.
 */
#include "field/route/route_following.h"
#include "field/route/route_grid.h"
#include "field/route/route_search.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class RouteEdgesTest : public MapTest {
 protected:
  void SetUp() override {
    // With cells of 60, the floor spans x from 60 up to 420 and y from 60 up to 240.
    LayMap({"########", "#......#", "#......#", "#......#", "########"});
    // Zero lets a route be planned at once; tests that must keep the planner out raise it.
    game.route_key_wait = 0;
  }
};

TEST_F(RouteEdgesTest, EasyMapCheckPassesOnlyWhereNoWallIsInTheWay) {
  EXPECT_TRUE(easy_map_chk(game, 60, 60, -1, 0)) << "no grid yet";
  // This call builds the grid. Without one, the step left from (60, 60) passed; the same step is
  // expected to fail in the table below, so the table means nothing until the grid is there.
  next_map_posi_get(game, 60, 60, 240, 120, -1);
  ASSERT_NE(game.map_ride_mode_old, -1);
  struct Case {
    int x, y, addx, addy;
    bool pass;
  } const cases[] = {
      {-1, 60, -1, 0, true}, {60, -30, 0, -1, true}, {60, 60, 1, 0, true},
      {60, 60, 0, 1, true},  {60, 60, -1, 0, false}, {60, 60, 0, -1, false},
      {150, 90, 1, 0, true}, {360, 60, 1, 0, false}, {120, 180, 0, 1, false},
  };
  // Points off the top or left of the map pass. At (360, 60) the step right fails because column
  // 7, from x = 420, is wall.
  for (const Case& c : cases)
    EXPECT_EQ(easy_map_chk(game, c.x, c.y, c.addx, c.addy), c.pass)
        << c.x << "," << c.y << " " << c.addx << "," << c.addy;
}

TEST_F(RouteEdgesTest, TheQuickStreetTestAvoidsTheLastPlayerBlock) {
  RouteGrid image, search;
  for (auto& column : image) column.fill(route_cell::kOpen);
  image[10][3] = route_cell::kBlocked;
  image[12][12] = route_cell::kDeadEnd;
  image[14][14] = route_cell::kOccupied;
  RouteSearch planner(search, image, kRouteGridSize, kRouteGridSize, true);
  planner.LookAround({10, 10});
  // A block covers its own cell and the next one right and down, so (5, 5) is covered by blocks at
  // 4 or 5 on both axes. The block at (3, 3) ends at (4, 4) and passes.
  planner.route_old_pos = {5, 5};
  struct Case {
    Point2D block;
    bool pass;
  } const cases[] = {
      {{5, 5}, false},   {{4, 4}, false},  {{4, 5}, false},  {{5, 4}, false},   {{6, 5}, true},
      {{5, 6}, true},    {{3, 3}, true},   {{9, 2}, false},  {{10, 3}, false},  {{11, 11}, false},
      {{13, 13}, false}, {{12, 10}, true}, {{20, 20}, true}, {{35, 20}, false},
  };
  // The block at (9, 2) fails through its last cell, (10, 3). The one at (35, 20) fails on open
  // ground, 25 columns from the point looked around from.
  for (const Case& c : cases)
    EXPECT_EQ(planner.isStreetQ(c.block), c.pass) << c.block.x << "," << c.block.y;
}

TEST_F(RouteEdgesTest, TheLoopSeamLeavesTheTargetAloneWithoutATapRoute) {
  app.scr_max_x = 1400, app.scr_max_y = 1300;
  {
    const int mode = move_key_mode::kSimpleTap;
    app.sys_save[sys::kMoveKeyMode] = mode;
    app.ply_next_pos_x = 100, app.ply_next_pos_y = 90;
    route_search_loop(game, 1, 540);
    EXPECT_EQ(app.ply_next_pos_x, 100) << mode;
    EXPECT_EQ(app.ply_next_pos_y, 90) << mode;
  }
  app.sys_save[sys::kMoveKeyMode] = move_key_mode::kTap;
  // An x of -1 means there is no target, so even in tap mode nothing is shifted.
  app.ply_next_pos_x = -1, app.ply_next_pos_y = 90;
  route_search_loop(game, 1, 540);
  EXPECT_EQ(app.ply_next_pos_x, -1);
  EXPECT_EQ(app.ply_next_pos_y, 90);
}

TEST_F(RouteEdgesTest, TheLoopSeamShiftsTheTargetAndItsPoints) {
  app.scr_max_x = 1400, app.scr_max_y = 1300;
  app.sys_save[sys::kMoveKeyMode] = move_key_mode::kTap;
  game.route_key_wait = 5;  // so that nothing is planned again
  // The shift is the scroll limit less twice the 540 passed in: 1400 - 1080 = 320 across and 1300
  // - 1080 = 220 down. Flags 1 and 2 add it, 4 and 8 take it off, and 3 does both axes at once.
  struct Case {
    int flg, dx, dy;
    bool unset;
  } const cases[] = {{0, 0, 0, false},    {1, 320, 0, false},  {2, 0, 220, false},
                     {4, -320, 0, false}, {8, 0, -220, false}, {3, 320, 220, false},
                     {1, 320, 0, true}};
  for (const Case& c : cases) {
    const int16_t x = c.unset ? -1 : 200;
    app.ply_next_pos_x = 100, app.ply_next_pos_y = 90;
    app.ply_next_pos_start_x = 10, app.ply_next_pos_start_y = 20;
    app.ply_next_pos_disp_x = x, app.ply_next_pos_disp_y = 70;
    app.ply_next_pos_old_x = x, app.ply_next_pos_old_y = 40;
    app.ply_next_hosei_x = x, app.ply_next_hosei_y = 60;
    route_search_loop(game, c.flg, 540);
    // A saved point with x = -1 is unset and is left whole, its y included, while the target and
    // its start still move.
    const int sx = c.unset ? 0 : c.dx, sy = c.unset ? 0 : c.dy;
    EXPECT_EQ(app.ply_next_pos_x, 100 + c.dx) << c.flg;
    EXPECT_EQ(app.ply_next_pos_y, 90 + c.dy) << c.flg;
    EXPECT_EQ(app.ply_next_pos_start_x, 10 + c.dx) << c.flg;
    EXPECT_EQ(app.ply_next_pos_start_y, 20 + c.dy) << c.flg;
    EXPECT_EQ(app.ply_next_pos_disp_x, x + sx) << c.flg;
    EXPECT_EQ(app.ply_next_pos_disp_y, 70 + sy) << c.flg;
    EXPECT_EQ(app.ply_next_pos_old_x, x + sx) << c.flg;
    EXPECT_EQ(app.ply_next_pos_old_y, 40 + sy) << c.flg;
    EXPECT_EQ(app.ply_next_hosei_x, x + sx) << c.flg;
    EXPECT_EQ(app.ply_next_hosei_y, 60 + sy) << c.flg;
  }
}

TEST_F(RouteEdgesTest, AtTheSeamAWrappedTapTakesItsNotedPlaceAndAWalledOneIsGivenUp) {
  app.sys_save[sys::kMoveKeyMode] = move_key_mode::kTap;
  game.route_key_wait = 5;
  app.ply_next_pos_x = 100, app.ply_next_pos_y = 90;
  game.m_IsMapLoopH = game.m_IsMapLoopAfterH = true;
  // The noted x replaces the target's x instead of being added to it, and using it clears both
  // loop marks.
  game.m_MapLoopAfterPosX = 300;
  route_search_loop(game, wrapped_from::kLeft, 540);
  EXPECT_EQ((Point2D{app.ply_next_pos_x, app.ply_next_pos_y}), (Point2D{300, 90}));
  EXPECT_FALSE(game.m_IsMapLoopH || game.m_IsMapLoopAfterH);

  game.route_key_wait = 0;
  app.gchr_x[app.plyIdx] = app.gchr_y[app.plyIdx] = 60;
  // A cell-wide walker at x = 400 would reach into the wall at 420. The target then takes the
  // displayed place, which is itself reset to -1.
  app.ply_next_pos_x = 400, app.ply_next_pos_y = 60;
  app.ply_next_pos_disp_x = 420, app.ply_next_pos_disp_y = 60;
  route_search_loop(game, 0, 540);
  EXPECT_EQ((Point2D{app.ply_next_pos_x, app.ply_next_pos_y}), (Point2D{420, 60}));
  EXPECT_EQ((Point2D{app.ply_next_pos_disp_x, app.ply_next_pos_disp_y}), (Point2D{-1, -1}));
}

TEST_F(RouteEdgesTest, AnOpenAreaIsLeftTowardsTheGoal) {
  RouteGrid image, search;
  for (auto& column : image) column.fill(route_cell::kOpen);
  RouteSearch planner(search, image, kRouteGridSize, kRouteGridSize, true);
  planner.LookAround({100, 100});
  planner.now = planner.first = {100, 100};
  planner.goal = {100, 90};
  // The goal lies straight up, so the answer is two cells up. The second way is two cells right,
  // and big_area_next joins both offsets into (102, 98).
  EXPECT_EQ(planner.chk_big_area({100, 100}, RouteSearch::Area::kWalker), (Pnt::Point2D{100, 98}));
  EXPECT_EQ(planner.chk_big_area_w1, (Point2D{100, 98}));
  EXPECT_EQ(planner.chk_big_area_w2, (Point2D{102, 100}));
  EXPECT_EQ(planner.big_area_next, (Point2D{102, 98}));
  for (const auto mode : {RouteSearch::Area::kGoal, RouteSearch::Area::kStart})
    EXPECT_EQ(planner.chk_big_area({100, 100}, mode), (Point2D{100, 100}));
}

}  // namespace
}  // namespace cathedrion
