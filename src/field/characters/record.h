#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the player dashes.
bool IsDashShoesOn(gameSystem& game, bool isAirShipMode);

// Sets the walking speed for what the player rides.
void CelMoveCntSet(gameSystem& game);

}  // namespace cathedrion
