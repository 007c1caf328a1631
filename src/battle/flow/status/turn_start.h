#pragma once

namespace cathedrion {

struct gameSystem;

// Begins an action: counts a new turn if it is one, and resets what lasts for a turn or an action.
void BtlInitEveryTurn(gameSystem& game);
// Ends the combo when the turn has passed to the other side.
void BtlComboResetChk(gameSystem& game);
// Ends the combo.
void ResetCombo(gameSystem& game);
// Ages the statuses that end at the start of a turn.
void BtlChrOtherFlgChk(gameSystem& game, int battler);
// Whether a monster's turns count how long its allies have been down.
bool IsBtlEmyDeathCounterAdd(int monster);
// Switches the relics that are in a given state on again.
void BtlHihouaOffReset(gameSystem& game, int state);

}  // namespace cathedrion
