#pragma once

#include "labyrinth/events/event_state.h"
#include "labyrinth/events/script_cursor.h"

namespace cathedrion {

struct gameSystem;

// The motions of an event's portraits. Those of one position run in turn, positions side by side.

// Queues the groups of a MOVE tag for the portrait at `bupPos`.
void DEventMoveDataSet(gameSystem& game, int bupPos, ScriptCursor& cursor);

// These write the motion that is being built.
// Starts it where the portrait stands.
void DEventMoveBupIDSet(gameSystem& game, int bupPos);
// Its target, measured from the portrait.
void DEventRelativeMoveSetX(gameSystem& game, int bupPos, int posX);
void DEventRelativeMoveSetY(gameSystem& game, int bupPos, int posY);
// How it travels.
void DEventMoveTimeSet(gameSystem& game, int time, Travel timeMode);
// A shake of so many frames, and the switch of an endless one.
void DEventMovePuruSet(gameSystem& game, int pruNum);
void DEventMoveInfPuruSet(gameSystem& game, int puruFlg);
// So many hops, and the switch of endless ones.
void DEventMovePyonSet(gameSystem& game, int pyonHeigth, int pyonTTime, int pyonNum);
void DEventMoveInfPyonSet(gameSystem& game, int pyonHeigth, int pyonTTime, int pyonFlg);
// Whether it mirrors the portrait.
void DEventMoveMirrorSet(gameSystem& game, int mirrorFlg);

// One frame of the queued motions.
void DEventMoveCtrl(gameSystem& game);
// One frame of the endless hops, and of the endless shakes.
void DEventInfinityPyonCtrl(gameSystem& game);
void DEventInfinityPuruCtrl(gameSystem& game);
// Resets a motion.
void DEventMoveDataClear(gameSystem& game, int tblIdx);
// Removes a finished one from the queue.
void DEventMoveOver(gameSystem& game, int tblIdx);

}  // namespace cathedrion
