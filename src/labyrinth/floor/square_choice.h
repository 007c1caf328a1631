#pragma once

namespace cathedrion {

struct gameSystem;

// Finishes the chosen square.
void DungeonAdvanceCell(gameSystem& game);

// Goes on to the next floor.
void DungeonKaisouAdd(gameSystem& game);

}  // namespace cathedrion
