#include "field/route/route_following.h"
#include "field/route/route_grid.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class StraightWalksTest : public MapTest {
 protected:
  void SetUp() override {
    LayMap({"##########", "#........#", "#........#", "#...##...#", "#........#", "#........#",
            "##########"});
    game.route_key_wait = 0;
  }
};

// A ridden vehicle, or a tap off the top or the left of the map, is walked to straight: the point
// is handed out at once, once more when reached, and then the walk is over. A tap off a looping
// map's origin is taken on its far side.
TEST_F(StraightWalksTest, ARiderOrATapOffTheMapWalksStraight) {
  const int width = app.map_size_x * kCellSize, height = app.map_size_y * kCellSize;
  struct Case {
    int ride;
    Point2D tapped, first;
  };
  for (const Case& each : {Case{ride::kAirship, {420, 270}, {420, 270}},
                           {ride::kShip, {95, 125}, {90, 120}},
                           {ride::kOnFoot, {-90, 120}, {width - 90, 120}},
                           {ride::kOnFoot, {90, -60}, {90, height - 60}}}) {
    app.scr_flg[flag::kRide] = each.ride;
    route_ctrl_init(game, 0);
    const Point2D first = next_map_posi_get(game, 60, 60, each.tapped.x, each.tapped.y, -1);
    EXPECT_EQ(first, each.first) << each.ride << ": " << each.tapped.x << "," << each.tapped.y;
    EXPECT_EQ(route_ctrl_init(game, 3), 0) << "no route is planned";
    EXPECT_EQ(next_map_posi_ctrl(game, first.x, first.y), each.first);
    EXPECT_EQ(next_map_posi_ctrl(game, first.x, first.y), (Point2D{-1, -1}));
  }
}

}  // namespace
}  // namespace cathedrion
