#pragma once

#include "battle/flow/battle_steps.h"

namespace cathedrion {

struct gameSystem;

// Draws the bar across the top of a battle and of its reward pick.
void BtlHeaderDraw(gameSystem& game);
// Draws the deck icon with its bounce and count; a `deckKey` of 0 dims it.
void BtlDeckIconDraw(gameSystem& game, int x, int y, int deckKey);
// Whether a list other than that of `nowPha`, a dialog or a choice of target covers the battle.
bool IsBtlListDraw(gameSystem& game, BattleStep nowPha);
// Whether the deck button of the labyrinth's header is active.
bool IsAllowedToDeckButtonDraw(gameSystem& game);

}  // namespace cathedrion
