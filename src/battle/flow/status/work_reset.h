#pragma once

namespace cathedrion {

struct gameSystem;

// Resets what cards count for the length of a turn.
void ResetTurnCardWork(gameSystem& game);
// Resets what cards, damage and effects keep for the length of an action.
void ResetActionWork(gameSystem& game);

}  // namespace cathedrion
