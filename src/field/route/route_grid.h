#pragma once

#include "field/route/route_state.h"

// The map as the route search sees it.
namespace cathedrion {

struct gameSystem;

// Brings `root_map` up to date for a player at a pixel and a tap on block `goal`.
void RefreshRouteGrid(gameSystem& game, Point2D player, Point2D goal);

// The route_cell code of a cell; blocked outside the grid.
uint8_t RouteCellAt(gameSystem& game, int x, int y);

// Whether a walker at a pixel could step one route cell on, or jump from there.
bool easy_map_chk(gameSystem& game, int x, int y, int addx, int addy);

}  // namespace cathedrion
