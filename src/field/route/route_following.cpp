/*
 * Turns a tapped place into a walk and answers, call by call, which pixel the player heads for
 * next. next_map_posi_get() refreshes the grid, tests the goal and builds the planner and its
 * walker; next_map_posi_ctrl() then draws points from them through NextPoint(). The state between
 * calls lies in gameSystem: the goal, the two route objects, and flags for a blocked goal and for
 * one already handed out. Callers work in pixels and the route objects in route cells, so the
 * conversion happens here.
 */
#include "field/route/route_following.h"

#include <cstdlib>

#include "field/map/view.h"
#include "field/player/touch_steering.h"
#include "field/route/people.h"
#include "field/route/route_grid.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr Point2D kNowhere{-1, -1};
constexpr int kAskForRoute = 3;
constexpr int kFramesWithoutRoutes = 8;
constexpr int kPlannedSize = 600;
constexpr int kUnreachable = -2;  // as what a tap hit

Point2D ToPixels(Point2D cell) { return {cell.x * kRouteCell, cell.y * kRouteCell}; }
Point2D ToRouteCell(int x, int y) { return {x / kRouteCell, y / kRouteCell}; }

// Where something was tapped, the block's first cell may be taken by it.
bool CanEnterGoal(gameSystem& game, Point2D goal, int chrid) {
  // With a `chrid` other than -1 the test starts at quarter 1. Quarter 3 is the cell one right and
  // one down, and an occupied quarter fails like a blocked one.
  for (int quarter = chrid == -1 ? 0 : 1; quarter < 4; ++quarter) {
    const uint8_t code = RouteCellAt(game, goal.x + quarter % 2, goal.y + quarter / 2);
    if (code != route_cell::kOpen && code != route_cell::kDeadEnd) return false;
  }
  return true;
}

void PlanRoute(gameSystem& game, Point2D start, Point2D goal) {
  // The walker holds a reference to the planner, so it has to go before the planner is replaced.
  game.people.reset();
  // The flag is taken and cleared here, so the search grid is filled again only after `root_map`
  // was marked as changed.
  game.route_ctrl =
      std::make_shared<RouteSearch>(game.mapInfo, game.root_map, kPlannedSize, kPlannedSize,
                                    std::exchange(game.root_map_set_flg, 0) != 0);
  // The walker plans in its constructor, so the goal, the start and the search window must be set
  // before it is made.
  game.route_ctrl->goal = goal;
  game.route_ctrl->first = start;
  game.route_ctrl->LookAround(start);
  game.people = std::make_shared<People>(*game.route_ctrl, start, goal);
}

Point2D AimStraight(gameSystem& game, Point2D goal) {
  const auto& app = game.gameLibWork;
  Point2D target = ToPixels(goal);
  // A goal beyond the left or top edge is carried to the far side: three route cells left of the
  // map becomes three in from the right edge.
  if (target.x < 0) target.x += app.map_size_x * kCellSize;
  if (target.y < 0) target.y += app.map_size_y * kCellSize;
  route_ctrl_init(game, 0);
  game.goal_pos = ToRouteCell(target.x, target.y);
  return target;
}

Point2D NextWaypoint(gameSystem& game, Point2D at) {
  People& walker = *game.people;
  if (walker.finish_flg == People::Progress::kReported) {
    // Copied before the route is dropped, because that destroys the walker.
    const Point2D last = walker.final_goal.x != -1 ? walker.final_goal : at;
    route_ctrl_init(game, 0);
    return last;
  }
  const Point2D point = walker.update(at);
  walker.move_add_record(at, point);
  // The finishing point still goes out in this call; the next call sees kReported and drops the
  // route.
  if (walker.finish_flg != People::Progress::kWalking)
    walker.finish_flg = People::Progress::kReported;
  return point;
}

bool IsBesideTappedCharacter(gameSystem& game, Point2D at) {
  // Two route cells are one map cell, so this holds for a goal in a neighbouring cell, diagonals
  // included.
  const Point2D goal = game.goal_pos;
  return std::abs(goal.x - at.x) <= 2 && std::abs(goal.y - at.y) <= 2 &&
         RouteCellAt(game, goal.x, goal.y) == route_cell::kOccupied;
}

// A walk ends in steps: the route's last point, then the goal once, then (-1, -1). Dropping the
// route with mode 0 keeps `goal_pos`, which leads to the second step, and `next_goal_pos_init`
// leads to the third.
Point2D NextPoint(gameSystem& game, Point2D at) {
  if (game.next_goal_pos_init != 0) return game.goal_pos = kNowhere;
  const bool has_goal = game.goal_pos.x != -1;
  if (has_goal && (!game.route_ctrl || IsBesideTappedCharacter(game, at))) {
    game.next_goal_pos_init = 1;
    return ToPixels(game.goal_pos);
  }
  if (!game.route_ctrl) return kNowhere;
  if (game.map_ride_mode_old == ride::kOnFoot && game.map_goal_hit_place == 0)
    return ToPixels(NextWaypoint(game, at));
  if (has_goal) return ToPixels(game.goal_pos);
  route_ctrl_init(game, 0);
  return kNowhere;
}

void RetargetAtArrival(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Target and tapped character are read first, since ply_next_pos_init() clears them. A loop flag
  // can be cleared there too, so the arrival position is also taken before.
  Point2D target{app.ply_next_pos_x, app.ply_next_pos_y};
  const int tapped = app.ply_next_talk_id;
  if (game.m_IsMapLoopH && game.m_IsMapLoopAfterH) target.x = game.m_MapLoopAfterPosX;
  if (game.m_IsMapLoopV && game.m_IsMapLoopAfterV) target.y = game.m_MapLoopAfterPosY;
  ply_next_pos_init(game);
  ply_next_pos_set(game, target.x, target.y, tapped);
}

void ShiftTapTarget(GameLib& app, int dx, int dy) {
  const auto shift = [&](int16_t& x, int16_t& y, bool is_set) {
    // -1 marks an unset position; shifted, it would pass for a real one.
    if (!is_set) return;
    x += dx;
    y += dy;
  };
  shift(app.ply_next_pos_x, app.ply_next_pos_y, true);
  shift(app.ply_next_pos_start_x, app.ply_next_pos_start_y, true);
  shift(app.ply_next_pos_disp_x, app.ply_next_pos_disp_y, app.ply_next_pos_disp_x != -1);
  shift(app.ply_next_pos_old_x, app.ply_next_pos_old_y, app.ply_next_pos_old_x != -1);
  shift(app.ply_next_hosei_x, app.ply_next_hosei_y, app.ply_next_hosei_x != -1);
}

void PlanAgain(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int x = app.gchr_x[app.plyIdx], y = app.gchr_y[app.plyIdx];
  const Point2D start = next_map_posi_get(game, x, y, app.ply_next_pos_disp_x,
                                          app.ply_next_pos_disp_y, app.ply_next_talk_id);
  if (start.x == -1 || start.y == -1) return;
  // A negated answer means that the goal cannot be entered: (-48, -32) stands for the block at
  // (48, 32). It is set as the target again, marked as unreachable.
  if (start.x < 0) {
    ply_next_pos_init(game);
    ply_next_pos_set(game, -start.x, -start.y, kUnreachable);
    app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
    return;
  }
  // Replaces the tap target by the first waypoint, so that the player follows the route instead of
  // heading for the goal.
  const Point2D next = next_map_posi_ctrl(game, x, y);
  app.ply_next_pos_x = next.x;
  app.ply_next_pos_y = next.y;
}

}  // namespace

Point2D next_map_posi_get(gameSystem& game, int px, int py, int ox, int oy, int chrid) {
  if ((px == ox && py == oy) || game.route_key_wait > 0) return kNowhere;
  const Point2D goal = ToRouteCell(ox, oy);
  game.map_goal_hit_place = game.next_goal_pos_init = 0;
  game.goal_pos = goal;
  next_map_posi_set_old(game, -1, -1);
  // This also updates `map_ride_mode_old`, which the next test reads, and the cells that
  // CanEnterGoal() looks at, so it must come first.
  RefreshRouteGrid(game, {px, py}, goal);
  if (goal.x < 0 || goal.y < 0 || game.map_ride_mode_old != ride::kOnFoot)
    return game.next_pos = AimStraight(game, goal);
  if (!CanEnterGoal(game, goal, chrid)) {
    // While this is set, NextPoint() does not ask a walker for waypoints.
    game.map_goal_hit_place = 1;
    return game.next_pos = ToPixels({-goal.x, -goal.y});
  }
  PlanRoute(game, ToRouteCell(px, py), goal);
  return game.next_pos = ToPixels(goal);
}

Point2D next_map_posi_ctrl(gameSystem& game, int xw, int yw) {
  return game.next_pos = NextPoint(game, ToRouteCell(xw, yw));
}

int route_ctrl_init(gameSystem& game, int mode) {
  if (mode == kAskForRoute) return game.route_ctrl != nullptr;
  game.people.reset();
  game.route_ctrl.reset();
  game.map_goal_hit_place = 0;
  if (mode == 0) return 0;
  // No map has matched yet as far as RefreshRouteGrid() can tell, so the next tap rebuilds the
  // grid. Until route_ctrl_exec() has counted the wait down to 0, next_map_posi_get() starts
  // nothing.
  game.route_map_num = -1;
  game.goal_pos = kNowhere;
  game.next_goal_pos_init = 0;
  game.root_map_set_flg = 1;
  game.route_key_wait = kFramesWithoutRoutes;
  return 0;
}

void AbandonRoute(gameSystem& game) {
  route_ctrl_init(game, 1);
  game.zoom_tx = game.zoom_ty = -1;
}

void route_ctrl_exec(gameSystem& game) {
  if (game.route_key_wait > 0) --game.route_key_wait;
}

void next_map_posi_set_old(gameSystem& game, int xw, int yw) {
  if (game.route_ctrl) game.route_ctrl->route_old_pos = {xw, yw};
}

void next_map_old_set(gameSystem& game, int x, int y) {
  // Between grid points the conversion would round to a cell that the player does not exactly
  // stand on.
  if (game.people && x % kRouteCell == 0 && y % kRouteCell == 0)
    game.people->old_stop_set(ToRouteCell(x, y));
}

void ply_next_pos_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
  app.ply_next_talk_id = -1;
  app.ply_next_pos_key = 0;
  // In this mode the route, the loop flags and the older tap positions stay as they are.
  if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kSimpleTap) {
    app.ply_next_move_not_cnt = 0;
    return;
  }
  app.ply_next_pos_old_x = app.ply_next_pos_old_y = -1;
  app.ply_next_pos_start_x = app.ply_next_pos_start_y = -1;
  app.ply_next_hosei_x = app.ply_next_hosei_y = -1;
  app.ply_next_key_dir = -1;
  route_ctrl_init(game, 0);
  game.m_IsMapLoopH = game.m_IsMapLoopV = game.m_IsMapLoopAfterH = game.m_IsMapLoopAfterV = false;
}

void route_search_loop(gameSystem& game, int flg, int norisiro) {
  auto& app = game.gameLibWork;
  if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kSimpleTap || app.ply_next_pos_x == -1)
    return;
  if (game.m_IsMapLoopH || game.m_IsMapLoopV) {
    RetargetAtArrival(game);
  } else {
    // With `scr_max_x` 640 and `norisiro` 32, kLeft moves the target by 576 and kRight by -576.
    // Left wins over right, and top over bottom.
    const int across = (flg & wrapped_from::kLeft) ? 1 : (flg & wrapped_from::kRight) ? -1 : 0;
    const int down = (flg & wrapped_from::kTop) ? 1 : (flg & wrapped_from::kBottom) ? -1 : 0;
    ShiftTapTarget(app, across * (app.scr_max_x - 2 * norisiro),
                   down * (app.scr_max_y - 2 * norisiro));
  }
  // Plans from the player's position as it is now, so the player must have been carried over
  // before this call.
  PlanAgain(game);
}

}  // namespace cathedrion
