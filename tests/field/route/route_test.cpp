/*
 * Drives the route planner from request to arrival and then probes its parts one by one. Walk asks
 * for a route, follows each waypoint with StepTowards under the real collision test, and asks for
 * the next one until a negative x ends it. The later tests skip the walk: they write the game's
 * route grid directly, set the planner's walker and goal by hand, and check dead ends, the time
 * limit and the moving of a blocked goal.
 */
#include "field/map/collision.h"
#include "field/route/route_following.h"
#include "field/route/route_grid.h"
#include "field/route/route_search.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class RouteTest : public MapTest {
 protected:
  // Walks from cell to cell as the waypoints say, and answers the cell where that ends.
  Pos2Int Walk(Pos2Int from, Pos2Int to) {
    Pos2Int at = from * kCellSize;
    // A negative x covers both refusals, a wall answered negated and no answer yet, so the walk
    // never leaves its start.
    if (next_map_posi_get(game, at.x, at.y, to.x * kCellSize, to.y * kCellSize, -1).x < 0)
      return from;
    // The bound turns a route that circles, or a waypoint that can't be reached, into a failure
    // instead of a hang.
    for (int waypoints = 0; waypoints < 200; ++waypoints) {
      const Pos2Int next = next_map_posi_ctrl(game, at.x, at.y);
      if (next.x < 0) return at / kCellSize;
      while (StepTowards(at, next)) {
      }
    }
    ADD_FAILURE() << "the walk does not end";
    return at / kCellSize;
  }

  // Moves at most one route cell, across first and down only if across is done or blocked. False
  // means either that the point is reached or that both ways are shut; Walk asks for a new
  // waypoint in both cases.
  bool StepTowards(Pos2Int& at, Pos2Int next) {
    const Pos2Int across{std::clamp(next.x - at.x, -kRouteCell, kRouteCell), 0},
        down{0, std::clamp(next.y - at.y, -kRouteCell, kRouteCell)};
    for (const Pos2Int step : {across, down}) {
      if (step == Pos2Int{} || !land_hit_chk4(game, 0, at.x + step.x, at.y + step.y)) continue;
      at = at + step;
      return true;
    }
    return false;
  }

  void SetUp() override {
    // The wall in column 5 has to be walked round, and the ring at columns 9 to 11 shuts in the
    // single floor cell (10, 4).
    LayMap({"##############", "#............#", "#............#", "#....#...###.#",
            "#....#...#.#.#", "#....#...###.#", "#............#", "#............#",
            "##############"});
    game.route_key_wait = 0;
  }
};

TEST_F(RouteTest, LeadsRoundWalls) {
  const std::pair<Pos2Int, Pos2Int> trips[] = {
      {{1, 1}, {12, 1}}, {{3, 4}, {7, 4}}, {{7, 4}, {2, 5}}, {{2, 2}, {12, 6}}, {{10, 7}, {10, 1}}};
  for (const auto& [from, to] : trips) EXPECT_EQ(Walk(from, to), to) << from.x << "," << from.y;
}

TEST_F(RouteTest, GivesUpOnACellThatIsWalledIn) {
  // Only arrival is ruled out; where the walker stops instead is left open.
  EXPECT_NE(Walk({2, 4}, {10, 4}), (Pos2Int{10, 4}));
}

TEST_F(RouteTest, AWallIsAnsweredNegatedAndAFreshResetAnswersNothing) {
  // (300, 240) is cell (5, 4), part of the inner wall. Negating the place keeps it readable,
  // unlike the plain (-1, -1) of no answer.
  EXPECT_EQ(next_map_posi_get(game, 60, 60, 300, 240, -1), (Point2D{-300, -240}));
  route_ctrl_init(game, 1);
  // Each route_ctrl_exec counts as one frame. Eight requests go unanswered, and the one after the
  // eighth frame gets its waypoint.
  for (int frame = 0; frame < 8; ++frame) {
    EXPECT_EQ(next_map_posi_get(game, 60, 60, 120, 60, -1), (Point2D{-1, -1}));
    route_ctrl_exec(game);
  }
  EXPECT_EQ(next_map_posi_get(game, 60, 60, 120, 60, -1), (Point2D{120, 60}));
}

// A hedge blocks only its top half, and the end of a corridor is marked as a dead end.
TEST_F(RouteTest, TheGridHalvesCellsAndMarksDeadEnds) {
  LayMap({"#####", "#..^#", "#####"});
  RefreshRouteGrid(game, {kCellSize, kCellSize}, {4, 2});
  const auto row = [&](int y) {
    std::string codes;
    for (int x = 0; x < 10; ++x) codes += static_cast<char>(RouteCellAt(game, x, y));
    return codes;
  };
  EXPECT_EQ(row(1), "##########");
  // Each map cell gives two characters in each of two rows. The hedge in column 3 is blocked here
  // at characters 6 and 7 and open in the row below; the dead end marks only one quarter of its
  // cell.
  EXPECT_EQ(row(2), "##%   ####");
  EXPECT_EQ(row(3), "##      ##");
  EXPECT_EQ(RouteCellAt(game, -1, 2), route_cell::kBlocked);
}

// A dead end may be entered only near the walker; further off it is a place to turn.
TEST_F(RouteTest, ADeadEndIsAStreetOnlyNearTheWalker) {
  for (auto& column : game.root_map) column.fill(route_cell::kOpen);
  game.root_map[10][10] = route_cell::kDeadEnd;
  // The walls stand one two by two block away from the dead end on each side.
  for (const auto [x, y] : {Point2D{8, 10}, Point2D{12, 10}, Point2D{10, 8}, Point2D{10, 12}})
    game.root_map[x][y] = route_cell::kBlocked;
  RouteSearch planner(game.mapInfo, game.root_map, 600, 600, true);
  planner.LookAround({10, 10});
  planner.goal = {40, 40};
  const struct {
    Point2D walker;
    bool street;
  } kCases[] = {{{7, 7}, false}, {{8, 7}, true}, {{7, 12}, true}, {{13, 13}, false}};
  // Three cells off on both axes is too far, while two on one axis and three on the other is still
  // near.
  for (const auto& [walker, street] : kCases) {
    planner.now = walker;
    EXPECT_EQ(planner.isStreet({10, 10}), street) << walker.x << "," << walker.y;
    EXPECT_EQ(planner.isStreetNonTurn({10, 10}), !street) << walker.x << "," << walker.y;
  }
}

// Only time ends an update's relay searches, and about the same work fits in each update.
TEST_F(RouteTest, OnlyTheTimeLimitEndsTheRelaySearchesOfAnUpdate) {
  for (auto& column : game.root_map) column.fill(route_cell::kOpen);
  RouteSearch planner(game.mapInfo, game.root_map, 600, 600, true);
  planner.LookAround({100, 100});
  Node node({100, 90});
  node.setNext({100, 110});
  const auto searches_in_an_update = [&](float limit) {
    planner.limit_time = limit;
    // The clock is restarted for each measurement, so time used by an earlier one does not shorten
    // the next.
    planner.StartClock();
    int found = 0;
    while (found < 100'000 && planner.searchRelayNode(node)) ++found;
    return found;
  };
  EXPECT_EQ(searches_in_an_update(1e9f), 100'000);
  const int first = searches_in_an_update(0.42f);
  EXPECT_GT(first, 1000);
  EXPECT_LT(first, 100'000);
  EXPECT_NEAR(searches_in_an_update(0.42f), first, first / 100);
  // The limit is nearly three times as long (1.2 / 0.42 is about 2.86), so asking for more than
  // double leaves room for fixed costs.
  EXPECT_GT(searches_in_an_update(1.2f), 2 * first);
}

// Going too deep ends only that branch: the rest of the update still moves an unreachable goal
// aside.
TEST_F(RouteTest, AGoalIsMovedAsideAfterAnotherBranchWentTooDeep) {
  for (auto& column : game.root_map) column.fill(route_cell::kOpen);
  game.root_map[110][100] = route_cell::kBlocked;
  RouteSearch planner(game.mapInfo, game.root_map, 600, 600, true);
  planner.LookAround({100, 100});
  planner.now = {100, 100};
  planner.goal = {110, 100};
  Node node({100, 100});
  node.setNext({110, 100});
  // Set by hand, this stands for a branch that has already gone too deep. The search must neither
  // stop because of it nor clear it.
  planner.level_over_flg = true;
  planner.searchRoute(node, 1);
  EXPECT_NE(node.getNext()->point(), (Point2D{110, 100}));
  EXPECT_TRUE(planner.level_over_flg);
}

}  // namespace
}  // namespace cathedrion
