#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Announces fulfilled quests, and starts the event of one queued notice; 1 when it did.
int PopUpMessageSet(gameSystem& game);

// Pays a finished run's rewards, and writes the auto-save.
void ForcedSave(gameSystem& game);

// Pays them alone, when a run has left them waiting.
void PayWaitingRunRewards(gameSystem& game);

// For a game just loaded: has the rewards paid that a finished run left in it.
void RecoverPendingRewards(gameSystem& game);

// Forgets the pick-up kept for the next notice.
void clearEatKeep(gameSystem& game);

// Keeps one.
void requestEatKeep(gameSystem& game, int item, int hensu, int num);

// Whether one is kept.
bool isEatKeep(gameSystem& game);

}  // namespace cathedrion
