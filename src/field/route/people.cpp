/*
 * Leads a walker along a planned route, handing out one grid point per update. The constructor
 * picks a first goal and has the planner break the way to it into legs; update() then repeats the
 * current waypoint until the walker stands on it, when LeaveWaypoint() moves on or plans again.
 * State passes both ways through the planner: `now`, the search window and `one_time_hit` go in
 * before a search, while `big_area_next` and `level_over_flg` come back.
 */
#include "field/route/people.h"

#include <algorithm>
#include <cstdlib>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kSecondsPerUpdate = 0.42f;
// The count is 0 at the first update from a place, so Escape() is tried from the sixth in a row.
constexpr int kUpdatesUntilStuck = 5;
constexpr int kRetryLimit = 10;
constexpr int kLongestDetour = 10;

}  // namespace

People::People(RouteSearch& planner, Point2D start, Point2D end)
    : final_goal(end), rs(planner), pos(start), pos_old(start) {
  rs.now = start;
  rs.limit_time = kSecondsPerUpdate;
  setGoal(ChooseFirstGoal(start, end));
  const Point2D exit = rs.chk_big_area(start, RouteSearch::Area::kStart);
  if (exit != start) node.insert(exit);
  rs.searchRoute(exit != start ? *node.getNext() : node, 1);
}

// For a goal in the walker's row or column: the goal if the way to it is free, else a block just
// before it.
std::optional<Point2D> People::BlockShortOf(Point2D start, Point2D end) const {
  // From (10, 4) to (20, 4) the step is (1, 0). If (11, 4) to (19, 4) is free the goal itself is
  // the answer, else (19, 4) and then (18, 4) are tried. The walker's own block and the goal are
  // not tested.
  const Point2D step{std::clamp(end.x - start.x, -1, 1), std::clamp(end.y - start.y, -1, 1)};
  const Point2D second{start.x + step.x, start.y + step.y};
  const Point2D one_short{end.x - step.x, end.y - step.y},
      two_short{end.x - 2 * step.x, end.y - 2 * step.y};
  if (second == end || rs.isStraight(second, one_short)) return end;
  if (rs.isStreet(one_short)) return one_short;
  if (rs.isStraight(second, two_short)) return two_short;
  return std::nullopt;
}

Point2D People::ChooseFirstGoal(Point2D start, Point2D end) {
  if (start.x == end.x || start.y == end.y) {
    if (const auto block = BlockShortOf(start, end)) {
      if (*block != end) one_time_goal = end;
      return *block;
    }
  }
  if (rs.isStraight(start, end)) return end;
  // A goal in a narrow place is approached by its entrance; once the walker is there, update_sub()
  // plans the rest.
  const Point2D entrance = rs.chk_big_area(end, RouteSearch::Area::kGoal);
  if (entrance != end) one_time_goal = entrance;
  return entrance;
}

void People::setGoal(Point2D end) {
  goal = end;
  node.MoveTo(pos);
  node.setNext(goal);
  retryMax = 0;
}

Point2D People::update(Point2D at) {
  rs.level_over_flg = false;
  rs.now = pos;
  rs.LookAround(at);
  // The second leg of a split diagonal goes out without a new plan, and update_sub() does not
  // count this update.
  if (next_return) return object_pos = *std::exchange(next_return, std::nullopt);

  Point2D point = update_sub(at);
  if (point != at) next_pos_old = at;
  if (rs.level_over_flg) {
    point = Finish(final_goal.x != -1 ? final_goal : goal);
  } else if (point.x != at.x && point.y != at.y && finish_flg == Progress::kWalking) {
    point = SplitDiagonal(at, point);
  }
  rs.route_old_pos = {-1, -1};
  return object_pos = point;
}

Point2D People::SplitDiagonal(Point2D at, Point2D to) {
  for (const Point2D corner : {Point2D{to.x, at.y}, Point2D{at.x, to.y}}) {
    if (!rs.isStraight(at, corner) || !rs.isStraight(corner, to)) continue;
    next_return = to;
    return corner;
  }
  return to;
}

Point2D People::update_sub(Point2D at) {
  rs.StartClock();
  // Bars the map cell from which the last new point was handed out, so that a plan does not turn
  // straight back: (12, 7) bars cell (6, 3).
  rs.one_time_hit = {next_pos_old.x / 2, next_pos_old.y / 2};
  if (final_goal.x == -1 || at == final_goal) return Finish(at);
  if (at == one_time_goal) {
    pos = at;
    setGoal(final_goal);
    rs.searchRoute(node, 1);
    return final_goal;
  }
  old_update_cnt = at.x == old_update_x && at.y == old_update_y ? old_update_cnt + 1 : 0;
  if (old_update_cnt >= kUpdatesUntilStuck) {
    if (const auto way_out = Escape(at)) return *way_out;
  }
  RememberUpdate(at);
  pos_old = pos;
  pos = at;
  return at == node.point() ? LeaveWaypoint(at) : node.point();
}

std::optional<Point2D> People::Escape(Point2D at) {
  pos = rs.chk_big_area(at, RouteSearch::Area::kWalker);
  if (pos == at) return std::nullopt;
  // With the goal at x 40 and the walker at 30, a way out at 20 is still taken but one at 19 is
  // not.
  const bool too_far = std::abs(pos.x - goal.x) > std::abs(at.x - goal.x) + kLongestDetour ||
                       std::abs(pos.y - goal.y) > std::abs(at.y - goal.y) + kLongestDetour;
  if (!too_far) {
    RestartFrom(pos, goal);
    rs.searchRoute(node, 1);
    if (node.getNext()->point() != at) return pos;
  }
  node.MoveTo(at);
  RememberUpdate(at);
  return Finish(at);
}

Point2D People::LeaveWaypoint(Point2D at) {
  // Past the exit of a narrow passage the next point is already known. It is used once, and the
  // way on from it is planned when the walker gets there.
  if (rs.big_area_next.x != -1) {
    RestartFrom(std::exchange(rs.big_area_next, {-1, -1}), goal);
    return RecordWaypoint();
  }
  if (!node.getNext() || finish_flg != Progress::kWalking) {
    RestartFrom(final_goal, final_goal);
    rs.searchRoute(node, 1);
    return std::exchange(final_goal, {-1, -1});
  }
  if (!rs.isStraight(node)) {
    // setGoal() clears this count, so the eleventh new plan for one goal gives way to a search for
    // a way out.
    if (++retryMax > kRetryLimit) {
      pos = rs.chk_big_area(at, RouteSearch::Area::kWalker);
      if (pos == at) return Finish(at);
      RestartFrom(pos, goal);
      return RecordWaypoint();
    }
    node.setNext(goal);
    rs.searchRoute(node, 1);
  }
  node.Advance();
  return RecordWaypoint();
}

void People::RestartFrom(Point2D waypoint, Point2D end) {
  node.MoveTo(waypoint);
  node.setNext(end);
  RememberUpdate(waypoint);
  old_update_cnt = 0;
}

// The current waypoint, unless it shows that the route goes round in circles.
Point2D People::RecordWaypoint() {
  // A repeated waypoint ends the walk, except in the row or column of the start. After 40 entries
  // the index is 0 again, so the check begins anew with nothing recorded.
  const Point2D point = node.point();
  const auto recorded = std::span(set_point_buff).first(set_point_idx);
  if (std::ranges::count(recorded, point) != 0 && point.x != rs.first.x && point.y != rs.first.y)
    return Finish(recorded.back());
  if (recorded.empty() || recorded.back() != point) {
    set_point_buff[set_point_idx] = point;
    set_point_idx = (set_point_idx + 1) % std::ssize(set_point_buff);
  }
  return point;
}

void People::RememberUpdate(Point2D at) {
  old_update_x = at.x;
  old_update_y = at.y;
}

Point2D People::Finish(Point2D at) {
  finish_flg = Progress::kFinished;
  return at;
}

void People::old_stop_set(Point2D at) {
  if (object_pos.x - at.x > 2 || object_pos.y - at.y > 2) next_pos_old = at;
}

void People::move_add_record(Point2D from, Point2D to) {
  rs.move_add_record(to.x - from.x, to.y - from.y);
}

}  // namespace cathedrion
