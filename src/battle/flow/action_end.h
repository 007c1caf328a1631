#pragma once

#include <string>

namespace cathedrion {

struct gameSystem;

// One frame of the end of an action: bursts, revivals, the outcome, and who acts next.
void BtlPhaEnd(gameSystem& game);
// Recounts the enemies, and confirms a win that `BtlWinChk` has suggested.
bool IsBtlEmyZenmetu(gameSystem& game);
// Clears the battlers' marks of the action that has ended.
void BtlNextTernInit(gameSystem& game);
// Whether a battler repeats its action by nature: none does.
bool IsBtlRepeat(int battler);
// The target type of a party member's normal attack; `range` for any other action.
int BtlAttackRangeChangeCheck(gameSystem& game, int battler, int range);
// The name of the enemy in an area, empty when there is none.
std::u16string BtlEmyNameGetArea(gameSystem& game, int area);
// The damage bonus of a combo count. `damage_calc` includes what the card in use adds to it.
int BtlComboDamageUpGet(gameSystem& game, int combo, bool damage_calc);

}  // namespace cathedrion
