#pragma once

#include "battle/skills/cast.h"

namespace cathedrion {

struct gameSystem;

struct Cast;

// Applies the current effect if it is one of those that heal, revive or keep alive.
void ApplyHealingSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that raise strength and speed.
void ApplyParameterSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that bring turns forward or rotate the rows.
void ApplyOrderSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that cure or protect.
void ApplyStatusSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that give mana or gold.
void ApplyManaSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that draw cards, or return them to the deck.
void ApplyDrawSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that work on the graveyard and the exile pile.
void ApplyGraveyardSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that create or copy cards.
void ApplyNewCardSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that change the cost or the power of hand cards.
void ApplyHandSupport(gameSystem& game, Cast& cast);

// Applies the current effect if it is one of those that only set something for later.
void ApplyMarkSupport(gameSystem& game, Cast& cast);

}  // namespace cathedrion
