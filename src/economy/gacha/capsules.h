#pragma once

#include "economy/gacha/prize.h"

namespace cathedrion {

struct gameSystem;

// The presentation of a draw: the box opens, and a capsule shows the kind and rank of each prize.

// Starts it for `gatya_result_list`.
void StartCapsules(gameSystem& game);

// One frame of it; answers whether it is over.
bool StepCapsules(gameSystem& game);

// The effect of a prize's capsule.
int CapsuleEffect(const GatyaItemData& prize);

}  // namespace cathedrion
