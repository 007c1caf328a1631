#pragma once

#include <functional>

#include "battle/skills/cast.h"

namespace cathedrion {

struct gameSystem;

struct Cast;

// Applies the current effect if it is one of those that mean the same on attack cards and on
// support cards.
void ApplyCommonKind(gameSystem& game, Cast& cast);

// Sends the chosen deck card to the graveyard, if there is one. `on_sent` gets its cost before the
// card's own trigger runs.
void MillChosenCard(gameSystem& game, const std::function<void(int cost)>& on_sent);

}  // namespace cathedrion
