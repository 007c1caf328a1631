#pragma once

#include <cstdint>
#include <span>

#include "labyrinth/floor/squares.h"

namespace cathedrion {

struct gameSystem;

// A square of the current floor, as the save holds it.
struct SquareRef {
  int16_t& kind;     // a `square`
  int16_t& content;  // its monster group, event, story scene or shop
  int16_t& extra;    // the monster group of a battle that its scene starts
};

// The square in a column and a row.
SquareRef SquareAt(gameSystem& game, int column, int row);
// The flag of line 3 * from + to among those that lead into a column.
int16_t& LineInto(gameSystem& game, int column, int line);

// Whether the squares that a run under way offers next, as the variables of a save hold the floor,
// let the party go on: lines lead from the party's row into the column before it, and each square
// that the choice offers there is one to enter, not an empty place or a square taken, whose step
// would never come. A run ends on its last column, and between runs the floor is not looked at.
bool OffersAWayOn(std::span<const int16_t> variables);

// The number of squares of a column; with `isLineChk` only those that the party's row leads to.
int GetPieceValue(gameSystem& game, int lineIdx, bool isLineChk);
// Whether a line leads from row `posY` of the column before `posX` to row `chkAreaY`.
bool IsLineConnect(gameSystem& game, int posX, int posY, int chkAreaY);
// The icon of a square; 0 for none.
int GetPieceType(gameSystem& game, int pieceID, int pieceData);
// Its frame on the floor map.
int GetPiecePtn(int pieceID, bool isActive);
// Whether it is a rare one.
bool IsRarePiece(int pieceID, int pieceData);

// Whether so many floors on is the labyrinth's last.
bool IsDungeonLastFloor(gameSystem& game, int floorAdd, bool isMaxFloorChk);
// Whether the party has reached the boss's column.
bool IsDungeonAreaEnd(gameSystem& game);
// Whether that is the last floor's, or the run is ending.
bool IsDungeonLastArea(gameSystem& game);
// Whether the chosen square is a boss's.
bool IsNowPieceTypeBoss(gameSystem& game);
// Whether it is a treasure that a death ticket made.
bool IsNowPieceTypeBTBox(gameSystem& game);
// Whether this floor of labyrinth `mapNo` has a fixed mid-boss.
bool IsKoteiChuuBossArea(gameSystem& game, int mapNo);
// Whether that labyrinth has ever been cleared.
bool IsClearedDungeon(gameSystem& game, int mapNo);

}  // namespace cathedrion
