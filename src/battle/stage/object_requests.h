#pragma once

namespace cathedrion {

struct gameSystem;

// Queues a gradual change of a model's scale.
void BtlObjScaleChgReq(gameSystem& game, int battler, float x, float y, float z, int time,
                       int wait);

}  // namespace cathedrion
