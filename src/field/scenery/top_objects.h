#pragma once

namespace cathedrion {

struct gameSystem;

// Applies the camera effects of the map and its area.
void ImageEffectSet(gameSystem& game);

}  // namespace cathedrion
