/*
 * Turns taps on the map into direction keys for the player. `touch_pos_chg_key` turns a touch into
 * a map cell, finds out what lies there, has a route planned, and then fills `mjoy` with the key
 * that leads to the next waypoint. In simple tap mode `touch_pos_chg_key2` steers straight for the
 * cell instead, without a route. Both share the target in `ply_next_pos_x` and `ply_next_pos_y`,
 * where -1 stands for none, and both drop it when `mjoy` already holds keys. `BeginSteering` has
 * to come before the touch is read, and `EndSteering` after the target is settled, since it
 * publishes the keys only while there is one.
 */
#include "field/player/touch_steering.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/map/view.h"
#include "field/movement/character_collision.h"
#include "field/player/vehicles.h"
#include "field/player/warps.h"
#include "field/route/route_following.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

Pos2Int TapTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  return {app.ply_next_pos_x, app.ply_next_pos_y};
}

void SteerTo(gameSystem& game, Pos2Int at) {
  auto& app = game.gameLibWork;
  app.ply_next_pos_x = at.x;
  app.ply_next_pos_y = at.y;
}

// Kept apart from the steering target: waypoints move that one along the route, while this place
// stays where the tap was.
void ShowTapAt(gameSystem& game, Pos2Int at) {
  auto& app = game.gameLibWork;
  app.ply_next_pos_disp_x = at.x;
  app.ply_next_pos_disp_y = at.y;
}

constexpr Pos2Int kNowhere{-1, -1};

bool IsTouching(gameSystem& game) {
  return game.touch_pos_x[0] != -1 && game.flick_start_x[0] == -1;
}

void ForgetTouch(gameSystem& game) {
  game.touch_pos_x[0] = game.touch_pos_y[0] = game.last_touch_pos_x[0] = game.last_touch_pos_y[0] =
      -1;
}

void BeginSteering(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.ply_next_pos_key = 0;
  // When a flick has ended and no touch is left, the last touch is put back, so that it can still
  // be read as a tap in this call.
  if (!game.flick_end_flg || game.touch_pos_x[0] != -1 || game.last_touch_pos_x[0] == -1) return;
  game.touch_pos_x[0] = game.last_touch_pos_x[0];
  game.touch_pos_y[0] = game.last_touch_pos_y[0];
}

void EndSteering(gameSystem& game, int64_t keys) {
  auto& app = game.gameLibWork;
  if (HasTapTarget(game)) {
    app.ply_next_pos_key = keys;
  } else {
    ShowTapAt(game, kNowhere);
    app.ply_next_talk_id = tap_hit::kNothing;
  }
}

// The top left pixel of the touched cell.
Pos2Int TouchedCell(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto unzoomed = [&](int touch, int centre) {
    // Undoes the zoom around the middle of the screen: with the centre at 200 and a zoom of 2, a
    // touch at 260 lies at 230 on the unzoomed view.
    return static_cast<int>((touch - centre) / game.layer_zoom[1] + centre);
  };
  const Pos2Int at{app.scr_x + unzoomed(game.touch_pos_x[0], game.screen_ofx + kScreenWidth / 2),
                   app.scr_y + unzoomed(game.touch_pos_y[0], game.screen_ofy + kScreenHeight / 2)};
  return at / kCellSize * kCellSize;
}

// A tap beyond the seam of a looping map walks to the edge, and on once the view has wrapped.
Pos2Int StopAtSeam(gameSystem& game, Pos2Int at) {
  auto& app = game.gameLibWork;
  if (!app.scr_loop_flg || (at.x >= 0 && at.y >= 0)) return at;
  // Brings a negative coordinate in from the far edge, but no nearer to it than two loop areas.
  // With a size of 1000 and an area of 50, -200 becomes 800, while -20 becomes 900 and not 980.
  const auto wrapped = [](int value, int size) {
    return value < 0 ? std::min(size - 2 * MapLoopAreaSize, size + value) : value;
  };
  game.m_IsMapLoopAfterH |= at.x < 0;
  game.m_IsMapLoopAfterV |= at.y < 0;
  game.m_MapLoopAfterPosX = wrapped(at.x, app.scr_max_x);
  game.m_MapLoopAfterPosY = wrapped(at.y, app.scr_max_y);
  return {std::max(at.x, 0), std::max(at.y, 0)};
}

// A tap on the zoomed map is kept, and taken again when the zoom is over.
std::optional<Pos2Int> ReadTap(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool zoomed = game.layer_zoom[1] != 1;
  if (IsTouching(game)) {
    const Pos2Int at = StopAtSeam(game, TouchedCell(game));
    game.zoom_tx = zoomed ? at.x : -1;
    game.zoom_ty = zoomed ? at.y : -1;
    return at;
  }
  if (zoomed || game.zoom_tx == -1) return std::nullopt;
  // Both waits are cleared so that the kept tap is planned in this call, and not held back by the
  // pause after an earlier plan.
  app.ply_next_pos_set_wait = game.route_key_wait = 0;
  return Pos2Int{std::exchange(game.zoom_tx, -1), std::exchange(game.zoom_ty, -1)};
}

// The result is a character's slot, a warp's index added to `kFirstWarp`, or a plain ground code.
// The order decides between them: a rider meets only the ground, a box comes before a character,
// and a warp counts only on a walkable cell with no character to meet.
int WhatTapHits(gameSystem& game, Pos2Int at, bool simple) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const bool walkable =
      IsWalkable(game, map_hit_get(game, num, at.x / kCellSize, at.y / kCellSize, 0));
  const int ground =
      !walkable && (simple || IsRiding(game)) ? tap_hit::kUnwalkable : tap_hit::kNothing;
  if (IsRiding(game)) return ground;
  if (const int box = simple ? -1 : chr_box_hit_chk(game, num, at.x, at.y); box >= 0) return box;
  if (const int other = chr_hit_chk(game, num, at.x, at.y, 0); other >= 0) {
    return other == vehicle_slot::kShip && IsOnWorldMap(game) ? ground : other;
  }
  const int warp = walkable ? gctrl_worp_idx_search(game, num, at.x, at.y) : -1;
  return warp >= 0 ? tap_hit::kFirstWarp + warp : ground;
}

void PlanRoute(gameSystem& game, Pos2Int tap, int hit) {
  auto& app = game.gameLibWork;
  constexpr int kFramesBetweenPlans = 8;
  const int num = app.plyIdx;
  const Pos2Int first =
      next_map_posi_get(game, app.gchr_x[num], app.gchr_y[num], tap.x, tap.y, hit);
  // This return leaves `ply_next_pos_set_wait` alone, so a tap that finds no route does not delay
  // the next one.
  if (first.x == -1 || first.y == -1 || app.ply_next_pos_wait) return ForgetTouch(game);
  // Negative coordinates other than -1 are a place with its sign turned, to be walked to without a
  // marker: (-48, -32) steers to (48, 32).
  if (first.x < 0) {
    ply_next_pos_set(game, -first.x, -first.y, hit);
    ShowTapAt(game, kNowhere);
  } else {
    ply_next_pos_set(game, first.x, first.y, hit);
  }
  const Pos2Int next = next_map_posi_ctrl(game, app.gchr_x[num], app.gchr_y[num]);
  if (next.x != -1) ply_next_pos_set(game, next.x, next.y, tap_hit::kWaypoint);
  app.ply_next_pos_set_wait = kFramesBetweenPlans;
}

void TakeTap(gameSystem& game, Pos2Int tap) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const int hit = WhatTapHits(game, tap, false);
  next_map_old_set(game, app.gchr_x[num], app.gchr_y[num]);
  if (app.ply_next_pos_set_wait <= 0) PlanRoute(game, tap, hit);
  if (!app.ply_next_pos_wait) return;
  route_ctrl_init(game, 0);
  game.touch_pos_x[0] = game.touch_pos_y[0] = -1;
}

// Not the opposite of `HasTapTarget`: with a target of (-1, 32) both are true. One missing
// coordinate is enough here, while the other asks whether either is left, as when a simple tap has
// reached its goal on one axis only.
bool LacksTapTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.ply_next_pos_x == -1 || app.ply_next_pos_y == -1;
}

void ClearTapWalk(gameSystem& game) {
  auto& app = game.gameLibWork;
  SteerTo(game, kNowhere);
  ShowTapAt(game, kNowhere);
  app.ply_next_pos_old_x = app.ply_next_pos_old_y = app.ply_next_hosei_x = app.ply_next_hosei_y =
      -1;
  app.ply_next_pos_start_x = app.ply_next_pos_start_y = app.ply_next_key_dir = -1;
  game.last_touch_pos_x[0] = game.last_touch_pos_y[0] = -1;
  route_ctrl_init(game, 0);
}

// At least 1, because callers divide by it.
int RouteGridStep(gameSystem& game) { return std::max(ROUTE_CEL_SIZE(game), 1); }

void BeginTapWalk(gameSystem& game, Pos2Int target) {
  auto& app = game.gameLibWork;
  const int grid = RouteGridStep(game);
  // Rounds to the nearest grid point, not down: on a grid of 16, 23 starts from 16 and 24 from 32.
  const Pos2Int start = (PositionOf(game, app.plyIdx) + Pos2Int{grid / 2, grid / 2}) / grid * grid;
  if (!app.scr_loop_flg) {
    app.ply_next_hosei_x = start.x;
    app.ply_next_hosei_y = start.y;
  }
  app.ply_next_pos_start_x = target.x - start.x;
  app.ply_next_pos_start_y = target.y - start.y;
  // 1 tries the vertical axis first, which also wins when both gaps are equal.
  app.ply_next_key_dir = std::abs(app.ply_next_pos_start_x) <= std::abs(app.ply_next_pos_start_y);
  app.ply_next_key_dir_cnt = 0;
}

// The keys that close a gap; none within the dead zone.
int KeyAcross(int gap, int zone) {
  // The test for 0 comes first because with a zone of 0 a closed gap would otherwise press left.
  // With a zone of 4, a gap of 3 presses nothing and 4 presses right.
  return gap == 0 ? 0 : gap <= -zone ? _KEY_DIR_LEFT : gap >= zone ? _KEY_DIR_RIGHT : 0;
}

int KeyDown(int gap, int zone) {
  return gap == 0 ? 0 : gap <= -zone ? _KEY_DIR_UP : gap >= zone ? _KEY_DIR_DOWN : 0;
}

// Lines the player up with the grid point where the walk began, across first and then down. A
// remaining gap smaller than the speed gives 0, and the caller goes on to the target itself.
int KeyToRouteGrid(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (app.ply_next_hosei_x == -1 || app.ply_next_hosei_y == -1) return 0;
  const Pos2Int gap = Pos2Int{app.ply_next_hosei_x, app.ply_next_hosei_y} - PositionOf(game, num);
  if (gap == Pos2Int{}) app.ply_next_hosei_x = app.ply_next_hosei_y = -1;
  return gap.x != 0 ? KeyAcross(gap.x, app.gchr_spd[num]) : KeyDown(gap.y, app.gchr_spd[num]);
}

// Tries the other axis while the player gets nowhere; true when it is time to give up.
bool IsStuck(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kMostTries = 5;
  const int num = app.plyIdx;
  // Compares with the position of the last call and then replaces it, so a second call in the same
  // frame would take a moving player for a still one. Five still calls in a row give up; any
  // movement starts the count again.
  const bool still = PositionOf(game, num) != TapTarget(game) &&
                     app.gchr_x[num] == app.ply_next_pos_old_x &&
                     app.gchr_y[num] == app.ply_next_pos_old_y;
  app.ply_next_pos_old_x = app.gchr_x[num];
  app.ply_next_pos_old_y = app.gchr_y[num];
  if (still) app.ply_next_key_dir = app.ply_next_key_dir == 0;
  app.ply_next_key_dir_cnt = still ? app.ply_next_key_dir_cnt + 1 : 0;
  return app.ply_next_key_dir_cnt >= kMostTries;
}

// The gap to one coordinate of a simple tap, which is cleared once it is reached.
int GapToSimpleTap(gameSystem& game, int16_t& target, int position, int speed) {
  auto& app = game.gameLibWork;
  if (app.scr_loop_flg ? target == -1 : target < 0) return 0;
  const int gap = target - position;
  // The gap is still returned after the target is cleared, but it lies inside the dead zone of the
  // same speed, so no key comes of it. A gap equal to the speed is walked first.
  if (std::abs(gap) < speed) target = -1;
  return gap;
}

}  // namespace

void touch_pos_chg_key(gameSystem& game, int64_t& mjoy, int spd) {
  auto& app = game.gameLibWork;
  if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kSimpleTap)
    return touch_pos_chg_key2(game, mjoy, spd);
  const Pos2Int at = PositionOf(game, app.plyIdx);
  const int grid = RouteGridStep(game);
  const Pos2Int on_grid = at / grid * grid;
  if (at == on_grid) next_map_posi_set_old(game, at.x / grid, at.y / grid);
  BeginSteering(game);
  if (const auto tap = ReadTap(game)) TakeTap(game, *tap);

  // On a waypoint, or on the grid without a full target, the route is asked for the next place.
  // When it has none, the walk is over.
  if ((LacksTapTarget(game) && at == on_grid) || at == TapTarget(game)) {
    const Pos2Int next = next_map_posi_ctrl(game, at.x, at.y);
    if (next.x == -1) {
      ClearTapWalk(game);
    } else if (next != on_grid) {
      ply_next_pos_set(game, next.x, next.y, tap_hit::kWaypoint);
    }
  }
  if (mjoy == 0 && !app.ply_next_pos_wait) {
    mjoy = ply_next_pos_key_get(game);
  } else if (HasTapTarget(game)) {
    ply_next_pos_init(game);
    route_ctrl_init(game, 1);
  }
  EndSteering(game, mjoy);
}

void touch_pos_chg_key2(gameSystem& game, int64_t& mjoy, int spd) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  BeginSteering(game);
  if (IsTouching(game)) {
    const Pos2Int tap = TouchedCell(game);
    if (app.ply_next_pos_wait) {
      ForgetTouch(game);
    } else {
      ply_next_pos_set2(game, tap.x, tap.y, WhatTapHits(game, tap, true));
    }
  }
  if (mjoy == 0) {
    mjoy = KeyAcross(GapToSimpleTap(game, app.ply_next_pos_x, app.gchr_x[num], spd), spd) |
           KeyDown(GapToSimpleTap(game, app.ply_next_pos_y, app.gchr_y[num], spd), spd);
  } else if (HasTapTarget(game)) {
    ply_next_pos_init2(game);
  }
  EndSteering(game, mjoy);
}

void ply_next_pos_set(gameSystem& game, int x, int y, int talk_id) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kSimpleTap)
    return ply_next_pos_set2(game, x, y, talk_id);
  if (talk_id == tap_hit::kClear) return ClearTapWalk(game);
  // Must come before the target changes: the start and the first axis are worked out only for a
  // new walk, not for each waypoint.
  if (!HasTapTarget(game)) BeginTapWalk(game, {x, y});
  if (TapTarget(game) == Pos2Int{x, y}) {
    const Pos2Int next = app.ply_next_pos_disp_x != -1
                             ? next_map_posi_ctrl(game, app.gchr_x[num], app.gchr_y[num])
                             : kNowhere;
    if (next.x != -1) SteerTo(game, next);
  } else if (talk_id == tap_hit::kWaypoint) {
    SteerTo(game, {x, y});
  } else {
    ply_next_pos_set2(game, x, y, talk_id);
  }
}

void ply_next_pos_set2(gameSystem& game, int x, int y, int talk_id) {
  auto& app = game.gameLibWork;
  SteerTo(game, {x, y});
  ShowTapAt(game, {x, y});
  app.ply_next_talk_id = talk_id;
}

int ply_next_pos_key_get(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.sys_save[sys::kMoveKeyMode] == move_key_mode::kSimpleTap)
    return ply_next_pos_key_get2(game);
  if (const int key = KeyToRouteGrid(game)) return key;
  if (LacksTapTarget(game)) return 0;
  const int keys = IsStuck(game) ? 0 : ply_next_pos_key_get2(game);
  if (keys == 0) ply_next_pos_init(game);
  const int vertical = keys & (_KEY_DIR_UP | _KEY_DIR_DOWN), horizontal = keys & ~vertical;
  // Leaves one axis of a diagonal. With right and down pressed, `ply_next_key_dir` 1 gives down
  // and 0 gives right, so the swap in `IsStuck` leads round an obstacle.
  return horizontal == 0 || (vertical != 0 && app.ply_next_key_dir == 1) ? vertical : horizontal;
}

int ply_next_pos_key_get2(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  const Pos2Int target = TapTarget(game);
  return (target.x >= 0 ? KeyAcross(target.x - app.gchr_x[num], app.gchr_spd[num]) : 0) |
         (target.y >= 0 ? KeyDown(target.y - app.gchr_y[num], app.gchr_spd[num]) : 0);
}

void ply_next_pos_init2(gameSystem& game) {
  auto& app = game.gameLibWork;
  ply_next_pos_set2(game, -1, -1, tap_hit::kNothing);
  app.ply_next_pos_key = app.ply_next_move_not_cnt = 0;
}

void ply_next_pos_add(gameSystem& game, int ofx, int ofy) {
  auto& app = game.gameLibWork;
  app.ply_next_pos_x += ofx;
  app.ply_next_pos_y += ofy;
  app.ply_next_pos_disp_x += ofx;
  app.ply_next_pos_disp_y += ofy;
}

bool HasTapTarget(gameSystem& game) { return TapTarget(game) != kNowhere; }

void InitMapLoop(gameSystem& game) {
  // `StopAtSeam` only ever adds to the two later flags, so they stay set until they are cleared
  // here.
  game.m_IsMapLoopH = game.m_IsMapLoopV = game.m_IsMapLoopAfterH = game.m_IsMapLoopAfterV = false;
}

}  // namespace cathedrion
