#pragma once

namespace cathedrion {

struct gameSystem;

// Plans an enemy battler's next action, so that the HUD can show it.
void BtlEmyKeepActionSet(gameSystem& game, int battler);
// Forgets what an enemy has done in the battle: its use of its records, its rotation through its
// skills and the follow-up skill it owes, as for an enemy new to its slot.
void ClearEnemyBehaviour(gameSystem& game, int enemy);
// Works out again the damage of every living enemy's plan.
void BtlEmyKeepActionResetAll(gameSystem& game);
// Chooses `btlAction` and `selectSkillIdx` from an enemy battler's behaviour table.
void BtlEmyActionSet(gameSystem& game, int battler);
// Chooses the skill of a pair of chance and command in a row of the action table.
int BtlEmyUseSkillSet(gameSystem& game, int enemy, int action_row, int pair_index);
// Draws a target kind from a row of `btl_emy_tag_thk_tbl`, as an action is drawn; 0 for no row.
int DrawTargetKind(gameSystem& game, int target_row);
// Keeps in `btl_emy_tag_thk` the target kind that an enemy draws from the row its behaviour names.
void BtlEmyTargetKindSet(gameSystem& game, int enemy);
// At the start of every third turn of an enemy battler, it draws again unless its row is the first.
void BtlEmyTargetKindTurnChk(gameSystem& game, int battler);
// Whether the additional condition of a behaviour record holds.
bool BtlEmyAdditionalConditionCheck(gameSystem& game, int condition);
// Settles the target of the chosen action; on the enemy's own turn it also starts the action.
void BtlEmyActonChk(gameSystem& game, int battler, bool is_its_turn);
// Turns the acting enemy's plan into its action.
void BtlEmyCommandCtrl(gameSystem& game);
// Aims the acting enemy at the member in front.
void BtlEmyFastTargetSet(gameSystem& game);
// Aims a battler's skill at an area.
void BtlEmySkillTargetSet(gameSystem& game, int battler, int area);
// Aims the actor's skill at an area in which it finds targets.
void BtlEmySkillTargetAreaSet(gameSystem& game);
// Takes the fleeing actor out of the battle.
void BtlActionEscapeEmy(gameSystem& game);

// Whether a battler attacks blindly.
bool IsBtlBerserkerMode(gameSystem& game, int battler);
// Whether enemies cannot flee from this battle.
bool IsBtlEmyEscapeKinsi(gameSystem& game);
// Rolls the 0 to 3 levels that an enemy has above its base level.
int BtlEmyRandomLvGet(gameSystem& game);
// The battler that an attack on `target` really goes to.
int BtlGyousiTaregtChangeCheck(gameSystem& game, int battler, int target);
// The battler that the acting enemy must aim at, or kNoBattler.
int BtlEmyKyouseiTargetChk(gameSystem& game);
// Whether a monster is among those remembered for the group.
bool IsBtlEmyKeepSet(gameSystem& game, int monster);
// How much room a monster takes.
float BtlEmyAreaScoreGet(int monster);
// Whether the battle is against a trial group or treasure boxes.
bool otameshi_group_chk(gameSystem& game);

}  // namespace cathedrion
