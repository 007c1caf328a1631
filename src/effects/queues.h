#pragma once

#include "engine/fwd.h"

// Effects over the 2D screen, and 3D effects that appear after a wait. The caller counts a plain
// effect, and only when it was queued; the queues count the entries of a linked one. A full queue
// drops a request, and a linked number past the table is none.
namespace cathedrion {

struct gameSystem;

// Empties the 2D queue, and forgets the effects that are counted.
void draw_2d_req_init(gameSystem& game);
void DrawInit2D(gameSystem& game);

// Queues a flat effect at a point of the screen; with a `moveTime` it then flies to another. True
// when it was queued (a linked one: when any of its entries was).
bool draw_2d_req(gameSystem& game, int efe_no, int x, int y, int z, int wait, int mo_flg,
                 int moveX = 0, int moveY = 0, int moveTime = 0, int moveWait = 0);
bool Draw2D(gameSystem& game, int efe_no, int x, int y, int wait);
// The full form, which the reward screens use.
bool draw_2d_req_2(gameSystem& game, int efe_no, int x, int y, int z, int wait, int mo_flg,
                   int moveX, int moveY, int moveTime, int moveWait);

// Steps the 2D queue; its effects appear on that render layer.
void draw_2d_req_draw_sub(gameSystem& game, int layer, int name_set_mode = 0);

// The same on layer 2.
void draw_2d_req_draw(gameSystem& game);

// Spawns a flat effect at once; null when there is no such effect.
engine::SceneObject* Draw2dEfeSet(gameSystem& game, int efeNo, float x, float y, float z, int layer,
                                  bool mo_flg);

// Queues a 3D effect on battler `idx`, or with -1 at a point of the world; true when it was queued.
bool draw_3d_req(gameSystem& game, int efe_no, int idx, int x, int y, int z, int wait,
                 bool centerFlg);

}  // namespace cathedrion
