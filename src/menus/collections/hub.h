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

// Opens the hub of the collections.
void menu_collection_init(gameSystem& game);

// How complete one of the eight collections is, in percent.
int GetCollectionRate(gameSystem& game, int idx);

// Recomputes the stored rate of the cards.
void UpdateCardCollectionRate(gameSystem& game);

// Likewise of the stickers.
void UpdateStickerCollectionRate(gameSystem& game);

}  // namespace cathedrion
