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

// Nothing if the slot is missing, cut short, or holds a value that is out of range.
std::optional<SavedGame> ReadSlot(gameSystem& game, int slot);
// Writes the running game; a damaged slot is set aside first. Answers the bytes written, or -1.
int WriteSlot(gameSystem& game, int slot);
// Mends story progress that an earlier version may have saved out of step.
void RepairProgress(gameSystem& game);

}  // namespace cathedrion
