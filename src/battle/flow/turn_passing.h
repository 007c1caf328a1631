#pragma once

namespace cathedrion {

struct gameSystem;

// The extra turns that the relic of the flying carpet counts.
constexpr int kCarpetTurns = 2;

// Decides who acts next after an action: the same battler again, or whoever is ready first.
void PassTurn(gameSystem& game);

}  // namespace cathedrion
