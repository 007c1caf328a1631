#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the player dashes.
bool IsDashShoesOn(gameSystem& game, bool isAirShipMode);

}  // namespace cathedrion
