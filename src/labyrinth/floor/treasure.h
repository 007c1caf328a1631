#pragma once

namespace cathedrion {

struct gameSystem;

// Lets the square's chests slide into view.
void DungeonTakaraInScreenSet(gameSystem& game);
// Opens the first; `objLoad` is false when an event's chests are in view already.
void DungeonTakaraGetInit(gameSystem& game, bool objLoad);
// One frame of the pick.
void DungeonTakaraGetCtrl(gameSystem& game);
// Draws it.
void DungeonTakaraGetDraw(gameSystem& game);
// Finishes a chest whose reward has been taken.
void DungeonTakaraGetEnd(gameSystem& game);
// One frame of the chests' dissolve, after which the run or the event goes on.
void DungeonTakaraDelete(gameSystem& game);
// Destroys the glow of the open chests.
void TBoxOpenEfeDelete(gameSystem& game);

}  // namespace cathedrion
