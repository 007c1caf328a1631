/*
 * Gives four functions empty bodies: two do nothing, and two answer 0 whatever numbers they are
 * passed.
 */
#include "field/player/directions.h"
#include "field/player/talk_checks.h"
#include "field/player/warps.h"
#include "field/player/walking.h"

namespace cathedrion {

void clearTapMoveCancelArea(gameSystem&) {}

void worp_chr_clr(gameSystem&) {}

int talk_chk_sub(gameSystem&, int, int, int, int, int, int, int) { return {}; }

int move_muki_get(int, int, int, int) { return {}; }

}  // namespace cathedrion
