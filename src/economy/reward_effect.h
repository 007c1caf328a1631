#pragma once

namespace cathedrion {

struct gameSystem;

// The flourish that goes before the message of a reward. `req_efe_idx` is 0 once it has ended.

// Starts effect `number` at a point of the design area, in place of all other flat effects.
void StartRewardEffect(gameSystem& game, int number, int x, int y, int depth);

// Cuts it short.
void StopRewardEffect(gameSystem& game);

}  // namespace cathedrion
