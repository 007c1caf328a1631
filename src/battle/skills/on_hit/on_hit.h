#pragma once

namespace cathedrion {

struct gameSystem;

// Applies the card in use to one target: its damage or heal, then both of its effects.
void BtlSkillKoukaSet(gameSystem& game, int target);

}  // namespace cathedrion
