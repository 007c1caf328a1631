#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the game-over screen.
void PhaBtlGameOverInit(gameSystem& game);
// One frame of it: the choices, or the question that confirms one.
void PhaBtlGameOverCtrl(gameSystem& game);
// The screen draws as it runs, so nothing is left for this pass.
void PhaBtlGameOverDraw();
// Runs the choices, and carries out the confirmed one when its transition has ended.
void BtlGameOverCtrl(gameSystem& game);
// The question that confirms the choice under confirmation, drawn while there is one.
void DrawGameOverQuestion(gameSystem& game);
// Whether the party may not be revived in this battle.
bool IsNoRestartBtl(gameSystem& game);
// Goes back to the save arrays from before the battle, and sets it up again.
void BtlRetry(gameSystem& game);

}  // namespace cathedrion
