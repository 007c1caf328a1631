/*
 * Translates the map into `root_map`, where each map cell becomes two by two route cells.
 * RefreshRouteGrid() rebuilds it when the map or the way of riding has changed or the tap aims at
 * a warp: QuartersOf() rates each cell by height, walls, characters and warps, and MarkDeadEnds()
 * then goes over the result. RouteCellAt() is the bounds-checked way to read it.
 */
#include "field/route/route_grid.h"

#include <string_view>

#include "field/characters/facing.h"
#include "field/map/collision.h"
#include "field/movement/character_collision.h"
#include "field/movement/jumps.h"
#include "field/player/warps.h"
#include "field/route/route_search.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

constexpr int kAnyLevel = 15;  // the height of cells that routes keep off
// One code per quarter, in the order top left, top right, bottom left, bottom right; they go into
// `root_map` as they are.
constexpr std::string_view kAllOpen = "    ", kAllBlocked = "####", kAllOccupied = "&&&&";

// The codes of a map cell's quarters. A warp that the tap did not aim at is in the way.
std::string_view QuartersOf(gameSystem& game, int mx, int my, bool avoid_warp) {
  const auto& app = game.gameLibWork;
  const bool riding = game.map_ride_mode_old != ride::kOnFoot;
  // For a rider, walls and characters count as open, since riders head straight for the goal
  // without a planned route.
  const std::string_view solid = riding ? kAllOpen : kAllBlocked;
  if ((app.map_dat_height[mx][my] & kAnyLevel) == kAnyLevel) return solid;
  if (map_hit_get(game, 0, mx, my, 0) >= app.atrWlk[tile_kind::kBlocked]) {
    const int shape = map_hit_grp_chk(game, map_data_get(game, mx, my));
    return shape < 0 ? solid : char_map_hit_tbl[shape];
  }
  if (chr_hit_chk3(game, 0, mx * kCellSize, my * kCellSize) >= 0)
    return riding ? kAllOpen : kAllOccupied;
  if (!avoid_warp || map_worp_chk(game, mx * kCellSize, my * kCellSize) == -1) return kAllOpen;
  return game.route_map_num == kWorldMap ? kAllBlocked : solid;
}

void MarkDeadEnds(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto open = [&](int x, int y) { return RouteCellAt(game, x, y) == route_cell::kOpen; };
  // Marks count at once, because `open` no longer accepts them. In a corridor at x 0, 2, 4 that is
  // closed at 0, first 0 is marked, then 2 has one way left and is marked too. One closed at its
  // high end gets just that end marked.
  for (int x = 0; x < 2 * app.map_size_x; x += 2) {
    for (int y = 0; y < 2 * app.map_size_y; y += 2) {
      const int ways = open(x - 2, y) + open(x + 2, y) + open(x, y - 2) + open(x, y + 2);
      if (ways == 1 && open(x, y)) game.root_map[x][y] = route_cell::kDeadEnd;
    }
  }
}

}  // namespace

void RefreshRouteGrid(gameSystem& game, Point2D player, Point2D goal) {
  const auto& app = game.gameLibWork;
  const int map = app.scr_hensu[var::kMap];
  if (std::exchange(game.map_ride_mode_old, get_ride_num(game)) != get_ride_num(game))
    game.route_map_num = -1;
  // `route_map_num` must be current before QuartersOf() runs, as that tells the world map by it.
  const bool stale = std::exchange(game.route_map_num, map) != map || map == -1;
  const bool aims_at_warp = map_worp_chk(game, goal.x * kRouteCell, goal.y * kRouteCell) != -1;
  if (stale) {
    // Clears what a larger map may have left beyond the edges of this one.
    for (auto& column : game.root_map) column.fill(route_cell::kBlocked);
  }
  if (!stale && !aims_at_warp) return;

  game.root_map_set_flg = 1;
  const Point2D standing{player.x / kRouteCell, player.y / kRouteCell};
  for (int mx = 0; mx < app.map_size_x; ++mx) {
    for (int my = 0; my < app.map_size_y; ++my) {
      // A warp is left open when the tap aims at one, and where the player stands on the first
      // quarter of its cell, so that the start is not blocked.
      const auto quarters =
          QuartersOf(game, mx, my, !aims_at_warp && Point2D{2 * mx, 2 * my} != standing);
      // Quarter 2 of map cell (5, 3) goes to root_map[10][7].
      for (int quarter = 0; quarter < 4; ++quarter)
        game.root_map[2 * mx + quarter % 2][2 * my + quarter / 2] = quarters[quarter];
    }
  }
  MarkDeadEnds(game);
}

uint8_t RouteCellAt(gameSystem& game, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < kRouteGridSize && y < kRouteGridSize;
  return inside ? game.root_map[x][y] : route_cell::kBlocked;
}

bool easy_map_chk(gameSystem& game, int x, int y, int addx, int addy) {
  if (x < 0 || y < 0 || game.map_ride_mode_old != ride::kOnFoot) return true;
  const int left = x / kRouteCell + addx, top = y / kRouteCell + addy;
  bool blocked = false;
  // Looks at the two by two cells that the walker would cover. Occupied cells and dead ends do not
  // count as blocked; the jump is tried only when something is.
  for (int quarter = 0; quarter < 4; ++quarter)
    blocked |= RouteCellAt(game, left + quarter % 2, top + quarter / 2) == route_cell::kBlocked;
  const int direction = addy > 0   ? facing::kDown
                        : addy < 0 ? facing::kUp
                        : addx < 0 ? facing::kLeft
                                   : facing::kRight;
  return !blocked || jump_check::Lands(ply_jump_chk_sub(game, x, y, direction, 1));
}

}  // namespace cathedrion
