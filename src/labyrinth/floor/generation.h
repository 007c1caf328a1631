#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the party has reached the boss's column.
bool IsDungeonAreaEnd(gameSystem& game);

// Whether so many floors on is the labyrinth's last.
bool IsDungeonLastFloor(gameSystem& game, int floor_add, bool is_max_floor_check);

// Whether that is the last floor's, or the run is ending.
bool IsDungeonLastArea(gameSystem& game);

}  // namespace cathedrion
