#pragma once

namespace cathedrion {

struct gameSystem;

// A character's row; the middle counts as the back in a party of fewer than three.
int GetBtlChrPos(gameSystem& game, int character);

// Lets the party run in.
void DungeonChrRun(gameSystem& game, int time, int wait, float offset_x);

}  // namespace cathedrion
