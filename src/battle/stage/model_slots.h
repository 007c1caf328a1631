#pragma once

namespace cathedrion {

struct gameSystem;

// Releases model slot `no` (mode 0), texture slot `no` (1), or all that are marked (-1).
void deleteSceneObject(gameSystem& game, int no, int mode);

// Hides a model until it is deleted at the start of the next frame.
void g3d_del_req(gameSystem& game, int gobjIdx);

// Scales a model.
void M_postScale(gameSystem& game, int slot, float x, float y, float z);

}  // namespace cathedrion
