#pragma once

#include "field/route/route_state.h"

namespace cathedrion {

struct gameSystem;

// Drops the route, and with `mode` 1 its goal too; `mode` 3 only answers whether there is one.
int route_ctrl_init(gameSystem& game, int mode);

// Drops the route, its goal and a tap that is waiting for the zoom.
void AbandonRoute(gameSystem& game);

// Counts the route's key wait down.
void route_ctrl_exec(gameSystem& game);

// Forgets where the player was told to walk.
void ply_next_pos_init(gameSystem& game);

// Starts a route from pixel (px, py) to a tap that hit `chrid`. Answers the first point, (-1, -1)
// when nothing starts, or the tapped block negated when it cannot be entered.
Point2D next_map_posi_get(gameSystem& game, int px, int py, int ox, int oy, int chrid);

// The next point for a player at a pixel; (-1, -1) when the walk is over.
Point2D next_map_posi_ctrl(gameSystem& game, int xw, int yw);

// Tells the planner where the player last stood on the grid.
void next_map_posi_set_old(gameSystem& game, int xw, int yw);

// Tells the follower that a new tap stopped the player at a pixel.
void next_map_old_set(gameSystem& game, int x, int y);

// Carries the tap target over the seam of a looping map; `flg` has wrapped_from bits.
void route_search_loop(gameSystem& game, int flg, int norisiro);

}  // namespace cathedrion
