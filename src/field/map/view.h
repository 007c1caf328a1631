#pragma once

namespace cathedrion {

struct gameSystem;

// Places the player at a pixel of the current map.
void chara_worp(gameSystem& game, int chipx, int chipy, int muki);

}  // namespace cathedrion
