#pragma once

namespace cathedrion {

struct gameSystem;

// Drops the route, and with `mode` 1 its goal too; `mode` 3 only answers whether there is one.
int route_ctrl_init(gameSystem& game, int mode);

// Counts the route's key wait down.
void route_ctrl_exec(gameSystem& game);

// Forgets where the player was told to walk.
void ply_next_pos_init(gameSystem& game);

}  // namespace cathedrion
