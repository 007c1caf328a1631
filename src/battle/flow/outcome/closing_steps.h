#pragma once

namespace cathedrion {

struct gameSystem;

// The steps of the state machine that wind a decided battle up, each named for its `BattleStep`.
void StepDefeat(gameSystem& game);
void StepChestDissolve(gameSystem& game);
void StepWinEffectWait(gameSystem& game);
void StepWinEnd(gameSystem& game);
void StepWinHandOver(gameSystem& game);
void StepNextFloorCamera(gameSystem& game);
void StepNextFloorLoad(gameSystem& game);
void StepNextFloorWalk(gameSystem& game);

}  // namespace cathedrion
