#pragma once

#include <cstdint>

#include "battle/skills/cast.h"

namespace cathedrion {

struct gameSystem;

struct Cast;

// Applies a healing or support card to its target.
void ApplySupportCard(gameSystem& game, Cast& cast);

// A heal as strong as a battler makes it.
int64_t WithHealBonus(gameSystem& game, int healer, int64_t amount);

}  // namespace cathedrion
