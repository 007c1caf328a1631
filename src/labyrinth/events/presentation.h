#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the running event.
void DungeonEventDraw(gameSystem& game);
// Draws its choices.
void DungeonEventSelectDraw(gameSystem& game);
// The width of a display line of the page.
int GetDEventStrWidth(gameSystem& game, int drawLine);
// False while a removal list draws a header of its own.
bool IsDEventHeaderDraw(gameSystem& game);
// Resets the portrait record of a position.
void DEventBupDataClear(gameSystem& game, int bupPos);
// Lights the portrait at `pos` and dims the others.
void DungeonEventBupRgbSet(gameSystem& game, int pos);

}  // namespace cathedrion
