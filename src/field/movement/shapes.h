#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// `toti` when corner `point` touches the cell's hedge on its way, else -1.
int hedge_hit_chk(gameSystem& game, int toti, int point, Pos2Int source, Pos2Int destination,
                  Pos2Int cell);

// The same for an L-shaped wall.
int L_hit_chk(gameSystem& game, int toti, int point, Pos2Int source, Pos2Int destination,
              Pos2Int cell);

// The same for a small block, against a whole box.
int blk_hit_chk(gameSystem& game, int toti, Pos2Int top_left, Pos2Int extent, Pos2Int cell);

}  // namespace cathedrion
