#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the party's side is acting.
bool IsBtlChrActionTurn(gameSystem& game);

// Whether an enemy is.
bool IsBtlEmyActionTurn(gameSystem& game);

// The mana to which a member is refilled.
int GetBtlManaMax(gameSystem& game, int battler, bool is_turn_start);

// The mana that a formation change costs.
int GetBtlChangeCost(gameSystem& game);

}  // namespace cathedrion
