#pragma once

namespace cathedrion {

struct gameSystem;

// Marks every square and line as reachable, or none.
void DungeonMovablePieceCheckInit(gameSystem& game, bool setFlg);
// Marks what can be reached from row `nowPosY` of the column before `nowPosX`.
void DungeonMovablePieceCheck(gameSystem& game, int nowPosX, int nowPosY);
// Marks the squares already taken.
void DungeonOldSelectPieceActiveSet(gameSystem& game);
// Marks the lines between marked squares.
void DungeonMovableLineCheck(gameSystem& game);
// All of that afresh, from where the party stands.
void RebuildReachability(gameSystem& game);
// Whether a battle can still be reached before the boss.
bool IsDungeonAheadBtlPiece(gameSystem& game);

}  // namespace cathedrion
