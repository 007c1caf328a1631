#pragma once

#include <string>

namespace cathedrion {

struct gameSystem;

// Makes the marker that stands on the area aimed at. It starts hidden.
void SetTargetAreaEfect(gameSystem& game);
// Puts it on `btl_cash_area_idx`.
void TargetAreaEffectCtrl(gameSystem& game);
// Hides every marker.
void TargetAreaEfectInvalid(gameSystem& game);

// The table of markers also has room for one on each area of a side. These sort and place those
// that exist, for a `battle_side`.
void TargetAreaEfectSortingRset(gameSystem& game, int side);
void TargetAreaEfectPositionRset(gameSystem& game, int side);
// The sorting layer of what stands, or would stand, in an area.
std::string GetTargetAreaLayerName(gameSystem& game, int area);

// Whether the cursor of a card, or of a `card_target`, can be moved between battlers.
bool IsBtlCursorMoveSkill(gameSystem& game, int card);
bool IsBtlCursorMoveTarget(int target);

}  // namespace cathedrion
