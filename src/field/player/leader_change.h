#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the hop in which the next member takes the lead; false when none runs.
bool TopChrChgCtrl(gameSystem& game);

// Whether the pad may start one.
bool isEnableChangeFrontCharacter(gameSystem& game);

// Starts one when a touch at (x, y) has begun and ended on the player.
void WatchLeaderTouch(gameSystem& game, int x, int y);

// Starts one on the pad's button.
void WatchLeaderButton(gameSystem& game);

// Starts one when (x, y) is on the player; whether it did.
bool TapLeader(gameSystem& game, int x, int y);

// The distance between two points, rounded down.
int get_distance(int x1, int y1, int x2, int y2);

}  // namespace cathedrion
