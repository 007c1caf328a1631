#pragma once

namespace cathedrion {

struct gameSystem;

// The steps of the game phases that set a battle up. Each stores the next phase.
void PhaBtlInit(gameSystem& game);       // takes the retry snapshot and leaves the field
void PhaBtlRetryInit(gameSystem& game);  // clears the scene; a retry enters here
void PhaBtlInitImg(gameSystem& game);    // makes the target markers
void PhaBtlInitData(gameSystem& game);   // resets the battle's work
void PhaBtlInitData2(gameSystem& game);  // places the battlers, orders them and opens the battle

// One frame of a running battle: its state machine, its HUD and its sounds.
void PhaBtlMain(gameSystem& game);

// Whether shadows are cast by the light, so that no blob shadows are needed.
bool IsRealShadowDraw(gameSystem& game);
// Plays the delayed sounds that are due.
void snd_req_ctrl(gameSystem& game);
// Hides the enemies' models.
void BtlEmyObjVisibleCamera(gameSystem& game);
// The number of party models released: none.
int PartyOutModelDeleteCtrl();

}  // namespace cathedrion
