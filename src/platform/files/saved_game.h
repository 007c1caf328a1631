#pragma once

#include <optional>

#include "shell/save_arrays.h"

namespace cathedrion {

struct gameSystem;

// What a slot holds.
struct SavedGame {
  Flags flags{};
  Variables variables{};
};

// Nothing if the slot is missing, of another length, or holds a value that the game cannot play.
std::optional<SavedGame> ReadSlot(gameSystem& game, int slot);
// Whether a slot is missing or playable. Whatever else stands in its place is set aside.
bool KeepSlotIfPlayable(gameSystem& game, int slot);
// Writes the running game; a damaged slot is set aside first. Answers the bytes written, or -1.
int WriteSlot(gameSystem& game, int slot);
// Mends story progress and errand counters that an earlier version may have saved out of step.
void RepairProgress(gameSystem& game);

}  // namespace cathedrion
