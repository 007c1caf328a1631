#pragma once

#include "shell/geometry.h"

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

// Where a hand slot's card is drawn.
Pos2Int GetTefudaCardDrawPos(gameSystem& game, int slot, int offset_y, bool is_active, bool is_moving);

// Whether the command buttons are shown.
bool IsAllowedToEndButtonDraw(gameSystem& game);

}  // namespace cathedrion
