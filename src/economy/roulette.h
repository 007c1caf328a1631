#pragma once

namespace cathedrion {

struct gameSystem;

// Clears the counters of the roulette.
void RouletteDatInit(gameSystem& game);

}  // namespace cathedrion
