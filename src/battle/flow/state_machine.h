#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the battle: the step `btl_pha`, then the tickers.
void btl_main_ctrl(gameSystem& game);

// Runs the actor's action by `btlAction`.
void BtlActionCtrl(gameSystem& game);
// Keeps the command aimed at the chosen ally, and ends the action.
void BtlChrSelectCtrl(gameSystem& game);
// The same for the chosen enemy.
void BtlEmySelectCtrl(gameSystem& game);
// Runs the queued card uses.
void BtlSelectItemAndSkillCtrl(gameSystem& game);
// Runs the relic pick.
void BtlHihouCtrl(gameSystem& game);

// Begins a forced win with an effect on the first living enemy.
void BtlKyouseiWinEfeSet(gameSystem& game);
// Completes it by knocking every enemy out.
void BtlKyouseiWinDeathSet(gameSystem& game);

// Writes the hit points that the party has lost back to the save variables.
void BtlChrHpHensuuKousin(gameSystem& game);
// The living party members that are petrified.
int BtlPlyStatusRockCountGet(gameSystem& game);
// The living dolls on the party's side.
int BtlPlyLivingHitogataGet(gameSystem& game);
// Whether nobody but the petrified and dolls is left on the party's side.
bool IsPartyWipedOut(gameSystem& game);

// Sends the battle to the first stage of the end of the action.
void EndAction(gameSystem& game);
// Sends it to the first stage of the status check.
void BeginStatusCheck(gameSystem& game);

}  // namespace cathedrion
