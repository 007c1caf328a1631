#pragma once

#include "battle/skills/cast.h"

namespace cathedrion {

struct gameSystem;

struct Cast;

// Applies the current effect if it is one of those that change strength and speed.
void ApplyParameterHit(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that remove, steal or pass on what a battler
// carries.
void ApplyBuffHit(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that poison, stop turns or hamper the hand.
void ApplyAilmentHit(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that move battlers in the order or on the field,
// or knock them out.
void ApplyOrderHit(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that move gold, give shields or leave a mark.
void ApplyMarkHit(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that draw, cast, copy or add cards.
void ApplyCardHit(gameSystem& game, Cast& cast);

}  // namespace cathedrion
