#pragma once

namespace cathedrion {

struct gameSystem;

// Switches the target markers off.
void TargetAreaEfectInvalid(gameSystem& game);

// Makes the target markers.
void SetTargetAreaEfect(gameSystem& game);

// Puts the marker on the area aimed at.
void TargetAreaEffectCtrl(gameSystem& game);

// Sorts the markers of the areas for a side.
void TargetAreaEfectSortingRset(gameSystem& game, int side);

// Places them on that side.
void TargetAreaEfectPositionRset(gameSystem& game, int side);

// Whether a card's target cursor can move.
bool IsBtlCursorMoveSkill(gameSystem& game, int card);

}  // namespace cathedrion
