#pragma once

namespace cathedrion {

struct gameSystem;

// The condition of an enemy's first scripted move that fires, with `emyThinkNo` left on its record;
// kNoEnemyEvent when none does.
int BtlEmyEventChk(gameSystem& game, int enemy);
// Looks for an enemy with such a move, and sends the battle on when there is none.
void BtlEmyEventChk(gameSystem& game);
// Whether an ailment keeps the enemy `emyThinkChr` from a scripted move.
bool IsBtlEmyEventErr(gameSystem& game, int action, int skill);
// Marks and counts the record at `emyThinkNo`.
void BtlEmyEventEndSet(gameSystem& game, int enemy);
// Does so for the scripted move that an enemy has just made, if it made one.
void SpendPlannedEvent(gameSystem& game, int enemy);
// Lets the events that have not reached their limit fire again.
void RearmEnemyEvents(gameSystem& game);
// Forgets an enemy's use of its behaviour records.
void ClearEnemyEvents(gameSystem& game, int enemy);
// How much a battler's model has grown along an axis, as a factor for its shadow.
float BtlEmyScaleOfsGet(gameSystem& game, int battler, float scale, int axis);

}  // namespace cathedrion
