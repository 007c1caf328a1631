#pragma once

#include <array>
#include <optional>

#include "field/route/route_search.h"

namespace cathedrion {

// Walks a route: hands out one waypoint after another, and plans again when the way is blocked.
class People {
 public:
  enum class Progress { kWalking, kFinished, kReported };

  // `planner` must outlive it.
  People(RouteSearch& planner, Point2D start, Point2D end);

  // Plans one leg from the walker to a block.
  void setGoal(Point2D end);
  // Where a walker at `at` goes next.
  Point2D update(Point2D at);
  // Notes that the walker was stopped short of its waypoint.
  void old_stop_set(Point2D at);
  // Tells the planner of a step.
  void move_add_record(Point2D from, Point2D to);

  Progress finish_flg = Progress::kWalking;
  Point2D final_goal;  // the tapped block; x is -1 once it has been handed out

 private:
  std::optional<Point2D> BlockShortOf(Point2D start, Point2D end) const;
  Point2D ChooseFirstGoal(Point2D start, Point2D end);
  Point2D SplitDiagonal(Point2D at, Point2D to);
  Point2D update_sub(Point2D at);
  std::optional<Point2D> Escape(Point2D at);
  Point2D LeaveWaypoint(Point2D at);
  void RestartFrom(Point2D waypoint, Point2D end);
  Point2D RecordWaypoint();
  void RememberUpdate(Point2D at);
  Point2D Finish(Point2D at);

  RouteSearch& rs;
  Node node;                                 // the current waypoint
  Point2D goal;                              // of the current plan
  Point2D one_time_goal{-1, -1};             // reaching it plans on to `final_goal`
  Point2D pos, pos_old;                      // where the walker is, and was at the update before
  Point2D object_pos{-1, -1};                // the last point handed out
  Point2D next_pos_old{-1, -1};              // from where it was planned
  std::optional<Point2D> next_return;        // the second leg of a diagonal step
  int retryMax = 0;                          // times that the plan was made again
  std::array<Point2D, 40> set_point_buff{};  // a ring of the waypoints handed out
  int set_point_idx = 0;
  int old_update_x = -1, old_update_y = -1;  // where the last update came from
  int old_update_cnt = 0;                    // how many in a row did
};

}  // namespace cathedrion
