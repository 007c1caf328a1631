#pragma once

namespace cathedrion {

struct gameSystem;

// Refreshes the stored share of the relics collected.
void UpdateHihouCollectionRate(gameSystem& game);

// Refreshes the stored share of the event choices taken.
void UpdateDEventCollectionRate(gameSystem& game);
// The number of choices of a labyrinth event.
int GetDungeonEventLength(int eventID);
// Whether one of them has ever been taken; never in a story scene.
bool IsDEventSelectSaved(gameSystem& game, int eventID, int selectIdx);

}  // namespace cathedrion
