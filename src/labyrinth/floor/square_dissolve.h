#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the dissolve of a service's figure, after which the run or the event goes on.
void DungeonObjDelete(gameSystem& game);
// How far a figure has dissolved with so many frames left: 0.5 is whole, 1 is gone.
float SquareDissolveLevel(int frames_left);
// Has the figure and its shadow deleted.
void ReleaseSquareFigure(gameSystem& game);
// Returns to the event that opened the service, or else finishes the square.
void LeaveService(gameSystem& game);

}  // namespace cathedrion
