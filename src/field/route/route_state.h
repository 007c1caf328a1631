#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "shell/geometry.h"

namespace cathedrion {

class People;
class RouteSearch;

constexpr int kRouteCell = 30;  // the side of a route cell, in pixels
constexpr int kRouteGridSize = 602;
constexpr int kTapPauseFrames = 5;  // of dropped taps once a screen or window closes

// A point of a route, in route cells or in pixels.
namespace Pnt {
using Point2D = Pos2Int;
}  // namespace Pnt
using Pnt::Point2D;

// One value for each route cell, addressed [x][y].
using RouteGrid = std::array<std::array<uint8_t, kRouteGridSize>, kRouteGridSize>;

// Where a tap sends the player, in pixels; -1 for nowhere.
struct TapTargetState {
  int16_t ply_next_pos_x = 0, ply_next_pos_y = 0;              // the waypoint steered to
  int16_t ply_next_pos_disp_x = -1, ply_next_pos_disp_y = -1;  // the tapped point
  int16_t ply_next_talk_id = -1;  // a character, 1000 + warp, or 9999 for no way there
  int16_t ply_next_pos_start_x = 0, ply_next_pos_start_y = 0;  // the target, seen from the start
  int16_t ply_next_hosei_x = 0, ply_next_hosei_y = 0;      // the start, rounded to the route grid
  int16_t ply_next_pos_old_x = 0, ply_next_pos_old_y = 0;  // the player at the last steering
  int16_t ply_next_key_dir = 0;       // the axis walked first: 0 across, 1 up or down
  int16_t ply_next_key_dir_cnt = 0;   // steerings in a row without movement
  int64_t ply_next_pos_key = 0;       // the direction keys that steering gives in this frame
  int16_t ply_next_pos_set_wait = 0;  // frames for which no new tap is planned
  int16_t ply_next_pos_wait = 0;      // frames for which taps are dropped
  int8_t ply_next_move_not_cnt = 0;   // frames in a row for which a simple tap was blocked
};

// The route being walked.
struct RouteSystemState {
  RouteGrid root_map{};                     // the map as route_cell codes
  RouteGrid mapInfo{};                      // the copy of it that planners search
  int32_t route_map_num = -1;               // the map it was built for; -1 asks for a rebuild
  int32_t map_ride_mode_old = -1;           // the vehicle it was built for
  int32_t root_map_set_flg = 0;             // it must be copied again
  std::shared_ptr<RouteSearch> route_ctrl;  // the planner
  std::shared_ptr<People> people;           // its follower; both exist or neither
  Point2D next_pos;                         // the last point handed out, in pixels
  Point2D before_end_pos;                   // the end of the previous route, in pixels
  Point2D goal_pos{-1, -1};                 // the tapped block
  int32_t map_goal_hit_place = 0;           // it cannot be entered
  int32_t next_goal_pos_init = 0;           // the last point has been handed out
  int32_t route_key_wait = 0;               // frames for which taps start no route
};

}  // namespace cathedrion
