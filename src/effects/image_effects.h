#pragma once

namespace cathedrion {

struct gameSystem;

// Enables the map's bloom, `cameraBloom[cameraBloomIdx]`.
void EnableMapBloom(gameSystem& game);

}  // namespace cathedrion
