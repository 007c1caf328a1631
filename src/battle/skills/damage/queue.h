#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Frees every row of the queue, unapplied.
void ClearDamageQueue(gameSystem& game);

// Puts an amount into the first free row; it is lost when there is none.
void BtlDamageReq(gameSystem& game, int64_t amount, int time, int attacker, int target, int kind,
                  int wait);

// The wait for row `own_row` that keeps it from showing with another number on its target. It moves
// `place` on where they would share that too.
int BtlDamageWaitDuplicationChk(gameSystem& game, int target, int wait, int own_row,
                                int16_t& place);

// The decimal digits of an amount; 0 has none.
int BtlDamageBunkaiSet(int64_t amount);

// Applies and frees the queue, and goes to the end of the action. With `outside_action` the marks
// of the action stay.
void BtlDamageCommit(gameSystem& game, bool outside_action);

// Writes a member's skill points back to the save variables.
void SaveSkillPoints(gameSystem& game, int battler);

// Whether a battler's shown hit points stay at 1.
bool BtlNonDeathChk(gameSystem& game, int battler, bool for_display = false);

// The same.
bool BtlOverKillChk(gameSystem& game, int battler, int kind = 0);

}  // namespace cathedrion
