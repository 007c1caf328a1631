#pragma once

#include <array>

#include "data/floor_tables.h"
#include "labyrinth/floor/grid.h"

namespace cathedrion {

struct gameSystem;

// The number of squares in each column.
using ColumnSizes = std::array<int, kFloorColumns>;

// Lays out the current floor of labyrinth `mapNo`, contents included.
void DungeonPieceSet(gameSystem& game, int mapNo);
// That, with the floor's markers, rewards and altar.
void DungeonNextFloorDataSet(gameSystem& game);
// Draws the lines of a random floor whose columns stand, the story's included, and puts in its
// rests, strong enemies, chests, altar, shops and blacksmiths.
void FinishRandomFloor(gameSystem& game, const ColumnSizes& sizes);
// Whether one condition of a story column holds; a kind other than a variable, a flag or an event
// bit always does.
bool StoryConditionHolds(gameSystem& game, const GDAT::SquareCondition& condition);
// Puts in the story's columns that are due.
void DungeonTokusyuPieceSet(gameSystem& game, int mapNo, ColumnSizes& setAreaValueKeep);
// Turns a random battle or event from column `tokusyuStart` on into `setPiece`.
void TokusyuPieceSet(gameSystem& game, int tokusyuStart, const ColumnSizes& areaValue,
                     int setPiece);
// The same in the front or the back half of the floor, with a content.
void TokusyuPieceSetFB(gameSystem& game, bool isFront, const ColumnSizes& areaValue, int setPiece,
                       int setData);
// Decides whether this floor is a rare one.
bool IsRareAreaSet(gameSystem& game, int mapNo);

}  // namespace cathedrion
