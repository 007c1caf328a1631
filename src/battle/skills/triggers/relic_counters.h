#pragma once

namespace cathedrion {

struct gameSystem;

// Adds to the progress of a relic effect. True when that reaches `threshold`, so that it fires.
bool HihouDataCtrl(gameSystem& game, int relic_effect, int add, int threshold);

// Counts ailments on a battler for its side's relic, whose damage follows the action.
void CountAilmentPoints(gameSystem& game, int battler, int points);

// Shows a count on its relic, and gives the actor 1 mana when it is full. Returns the count as it
// goes on.
int PayManaAtCount(gameSystem& game, int relic_effect, int count);

}  // namespace cathedrion
