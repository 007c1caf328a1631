#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the player dashes.
bool IsDashShoesOn(gameSystem& game, bool isAirShipMode);

// Sets the walking speed for what the player rides.
void CelMoveCntSet(gameSystem& game);

// Puts a character back where it was made.
void gchr_Reset(gameSystem& game, int num);

// Empties the list of fixed floors.
void kotei_flo_init(gameSystem& game);

}  // namespace cathedrion
