#pragma once

namespace cathedrion {

struct gameSystem;

// Switches the target markers off.
void TargetAreaEfectInvalid(gameSystem& game);

}  // namespace cathedrion
