#include "field/route/people.h"
#include "field/route/route_search.h"
#include "field/route/route_state.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

// A follower on a grid given as text, each sign two by two route cells ('#' a wall), with a
// walker who steps onto each point as it is handed out.
class PeoplePathsTest : public EngineTest {
 protected:
  std::vector<Point2D> Walk(const std::vector<std::string_view>& rows, Point2D from, Point2D to) {
    for (auto& column : image_) column.fill(route_cell::kBlocked);
    for (int y = 0; y < std::ssize(rows); ++y) {
      for (int x = 0; x < std::ssize(rows[y]); ++x) {
        for (int quarter = 0; quarter < 4; ++quarter)
          image_[2 * x + quarter % 2][2 * y + quarter / 2] =
              rows[y][x] == '#' ? route_cell::kBlocked : route_cell::kOpen;
      }
    }
    RouteSearch planner(search_, image_, kRouteGridSize, kRouteGridSize, true);
    planner.goal = to;
    planner.first = from;
    planner.LookAround(from);
    People walker(planner, from, to);
    std::vector<Point2D> points;
    Point2D at = from;
    for (int step = 0; step < 100 && walker.finish_flg == People::Progress::kWalking; ++step) {
      const Point2D next = walker.update(at);
      walker.move_add_record(at, next);
      points.push_back(next);
      at = next;
    }
    return points;
  }

 private:
  RouteGrid image_, search_;
};

// Along a corridor every leg keeps to a row or a column and the walk ends on the goal. A goal
// seen from afar through the entrance of its pocket is handed out as soon as that entrance is
// reached, and a goal walled in is walked at straight: both are then handed out whole, as no
// split of the diagonal leg is clear.
TEST_F(PeoplePathsTest, AWalkKeepsToRowsAndColumnsUntilItsGoalIsHandedOutWhole) {
  const std::vector<std::string_view> corridor = {"##########", "#.....####", "#####.####",
                                                  "#####.####", "#####....#", "##########"};
  std::vector<std::string_view> pocket = {"############", "#..........#", "#.########.#",
                                          "#.#......#.#", "#.#.#.##.#.#", "#...#..#...#",
                                          "#####..#####", "############"};
  const std::vector<Point2D> along = Walk(corridor, {2, 2}, {16, 8});
  ASSERT_FALSE(along.empty());
  EXPECT_EQ(along.back(), (Point2D{16, 8}));
  Point2D at{2, 2};
  for (const Point2D point : along) {
    EXPECT_TRUE(point.x == at.x || point.y == at.y) << point.x << "," << point.y;
    at = point;
  }

  for (const std::string_view row4 : {"#.#.#.##.#.#", "#.#.####.#.#"}) {
    pocket[4] = row4;
    const std::vector<Point2D> points = Walk(pocket, {2, 2}, {10, 10});
    ASSERT_GE(points.size(), 2u) << row4;
    EXPECT_EQ(points.back(), (Point2D{10, 10})) << row4;
    const Point2D before = points[points.size() - 2];
    EXPECT_TRUE(before.x != 10 && before.y != 10) << row4;
  }
}

}  // namespace
}  // namespace cathedrion
