#pragma once

namespace cathedrion {

struct gameSystem;

// Forgets who stands on moving floors.
void mov_yuka_chk_init(gameSystem& game);

}  // namespace cathedrion
