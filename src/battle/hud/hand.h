#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// The card in the active hand slot; kNoCard or kLockedSlot when there is none.
int ActiveCard(const gameSystem& game);
// The queued use of a slot's card, or -1.
int GetBtlRequestedIndex(gameSystem& game, int slot);
// Where a hand slot's card is drawn: as one of the resting cards, or of the moving ones.
Pos2Int GetTefudaCardDrawPos(gameSystem& game, int slot, int offset_y, bool is_active,
                             bool is_moving);

// The hand as `battler` would use it, `drop` pixels below its place. The cards that are dragged or
// on their way back are drawn apart from the others, so that they can lie over the whole panel.
void DrawRestingCards(gameSystem& game, int battler, int drop);
void DrawMovingCards(gameSystem& game, int battler, int drop);

}  // namespace cathedrion
