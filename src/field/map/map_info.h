#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the current map is a labyrinth.
bool IsNowDungeonMap(gameSystem& game);

}  // namespace cathedrion
