#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// Queues a flat effect at a point of the screen.
void draw_2d_req(gameSystem& game, int efe_no, int x, int y, int z, int wait, int mo_flg, int moveX,
                 int moveY, int moveTime, int moveWait);

// Queues a 3D effect.
void draw_3d_req(gameSystem& game, int efe_no, int idx, int x, int y, int z, int wait,
                 bool centerFlg);

// Steps the queue of 2D effects, which appear on that render layer.
void draw_2d_req_draw_sub(gameSystem& game, int layer, int name_set_mode);

// Empties the queue of flat effects.
void draw_2d_req_init(gameSystem& game);

// Spawns a flat effect at once on a layer.
engine::Handle<engine::SceneObject> Draw2dEfeSet(gameSystem& game, int efeNo, int x, int y, int z,
                                                 int layer, int mo_flg);

}  // namespace cathedrion
