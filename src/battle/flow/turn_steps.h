#pragma once

namespace cathedrion {

struct gameSystem;

// The steps of the state machine from the start of a battle to the commit of an action, each named
// for its `BattleStep`.
void StepStart(gameSystem& game);
void StepTurnStart(gameSystem& game);
void StepTurnBanner(gameSystem& game);
void StepStatusCheck(gameSystem& game);
void StepTurnStartHand(gameSystem& game);
void StepDrawWait(gameSystem& game);
void StepCommand(gameSystem& game);
void StepCounterAttack(gameSystem& game);
void StepAfterAction(gameSystem& game);
void StepDamageCommit(gameSystem& game);
void StepEffectWait(gameSystem& game);

// Remembers the costs and the cards in hand, so that the HUD can show what changes.
void SnapshotHand(gameSystem& game);
// Leaves the battle standing, and lets the labyrinth play a scene over it.
void PlaySceneOverBattle(gameSystem& game);

}  // namespace cathedrion
