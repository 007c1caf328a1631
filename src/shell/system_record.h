#pragma once

namespace cathedrion {

struct gameSystem;

// Writes the system save to storage.
void WriteSystemSave(gameSystem& game);

}  // namespace cathedrion
