/*
 * Reads the current floor out of the variables in `scr_hensu` and answers the questions the rest
 * of the floor code asks about it. A square is three parallel entries, found by column and row,
 * and a line is a flag stored under the column it leads into. `SquareAt` and `LineInto` hand out
 * references, so a write through them changes the floor itself. The other functions here only
 * read, combining squares and lines with the party's column, row and floor number.
 */
#include "labyrinth/floor/grid.h"

#include <algorithm>
#include <array>

#include "data/floor_tables.h"
#include "labyrinth/result/records.h"
#include "labyrinth/run/run_values.h"
#include "pictures/floor_map.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The monster groups of the rare battles.
bool IsRareGroup(int group) { return group >= 1 && group <= 3; }

bool IsBossSquare(int kind) { return kind == square::kBoss || kind == square::kStoryBoss; }

// Where a square and a line stand among the variables.
int SquareIndex(int column, int row) { return kFloorRows * column + row; }
int LineElement(int column, int line) {
  return var::kSquareLines + kLinesPerColumn * column + line;
}

}  // namespace

SquareRef SquareAt(gameSystem& game, int column, int row) {
  auto& vars = game.gameLibWork.scr_hensu;
  const int at = SquareIndex(column, row);
  return {vars[var::kSquareTypes + at], vars[var::kSquareContents + at],
          vars[var::kSquareSubData + at]};
}

int16_t& LineInto(gameSystem& game, int column, int line) {
  return game.gameLibWork.scr_hensu[LineElement(column, line)];
}

bool OffersAWayOn(std::span<const int16_t> variables) {
  const int column = variables[var::kLabyrinthColumn];
  const int party_row = variables[var::kLabyrinthRow];
  // A party past the last column has no lines to read, so this must return before the indexes are
  // computed.
  if (variables[var::kLabyrinthResumed] == 0 || column >= kFloorColumns) return true;
  // As the square choice counts them: the squares that lines lead to, and then for each the next
  // row that a line leads to, empty or not.
  std::array<int, kFloorRows> led_to{};
  int lines = 0, squares = 0;
  for (int row = 0; row < kFloorRows; ++row) {
    if (variables[LineElement(column, kFloorRows * party_row + row)] == 0) continue;
    led_to[lines++] = variables[var::kSquareTypes + SquareIndex(column, row)];
    squares += led_to[lines - 1] != square::kNone;
  }
  // Takes as many of the led-to rows as there are non-empty ones, counted from the top. With an
  // empty row 0 and battles in rows 1 and 2, `squares` is 2 and the empty place is among the first
  // two, so the answer is false.
  const auto offered = std::span(led_to).first(squares);
  return squares > 0 && std::ranges::none_of(offered, [](int kind) {
           return kind == square::kNone || kind == square::kTaken;
         });
}

int GetPieceValue(gameSystem& game, int lineIdx, bool isLineChk) {
  if (lineIdx >= kFloorColumns) return 0;
  const int party_row = game.gameLibWork.scr_hensu[var::kLabyrinthRow];
  int count = 0;
  for (int row = 0; row < kFloorRows; ++row) {
    if (SquareAt(game, lineIdx, row).kind == square::kNone) continue;
    if (!isLineChk || IsLineConnect(game, lineIdx, party_row, row)) ++count;
  }
  return count;
}

bool IsLineConnect(gameSystem& game, int posX, int posY, int chkAreaY) {
  // The column test comes first so that no flag past the last column is read. It also ends the
  // recursive walk in `DungeonMovablePieceCheck`.
  return posX < kFloorColumns && LineInto(game, posX, kFloorRows * posY + chkAreaY) != 0;
}

int GetPieceType(gameSystem& game, int pieceID, int pieceData) {
  if (pieceID == square::kNone) return 0;
  if (pieceID == square::kBattle && IsRareGroup(pieceData)) return ptn::kRareBattleIcon;
  // A boss below the last floor gets the floor boss icon, and so does each boss of the beginner
  // labyrinth; the last one elsewhere takes its icon from the table.
  if (IsBossSquare(pieceID) && (!IsDungeonLastFloor(game, 0, false) || InBeginnerLabyrinth(game)))
    return ptn::kFloorBossIcon;
  return GDAT::pieceTypeIconTbl[pieceID];
}

int GetPiecePtn(int pieceID, bool isActive) {
  if (isActive) return ptn::kCursorSquare;
  if (pieceID == square::kTaken) return ptn::kTakenSquare;
  // Depends on the order of the square kinds: those up to `kBoss` get the battle frame. The taken
  // square has to be tested before this.
  return pieceID > square::kBoss ? ptn::kPeacefulSquare : ptn::kBattleSquare;
}

bool IsRarePiece(int pieceID, int pieceData) {
  return pieceID == square::kBargainShop || pieceID == square::kRareTreasure ||
         (pieceID == square::kBattle && IsRareGroup(pieceData));
}

bool IsDungeonLastFloor(gameSystem& game, int floorAdd, bool isMaxFloorChk) {
  const int floor = game.gameLibWork.scr_hensu[var::kLabyrinthFloor];
  // The stored floor counts from 0, so with 5 floors the last is stored as 4, and 4 + 0 + 1 gives
  // 5.
  return GetDungeonKaisouMax(game, CurrentLabyrinth(game), isMaxFloorChk) == floor + floorAdd + 1;
}

bool IsDungeonAreaEnd(gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kLabyrinthColumn] >= kBossColumn;
}

bool IsDungeonLastArea(gameSystem& game) {
  return game.gameLibWork.isDungeonEndFlg ||
         (IsDungeonLastFloor(game, 0, false) && IsDungeonAreaEnd(game));
}

bool IsNowPieceTypeBoss(gameSystem& game) { return IsBossSquare(game.gameLibWork.actionPieceID); }

bool IsNowPieceTypeBTBox(gameSystem& game) {
  const int kind = game.gameLibWork.actionPieceID;
  return kind == square::kTicketTreasure || kind == square::kStrongTicketTreasure;
}

bool IsKoteiChuuBossArea(gameSystem& game, int mapNo) {
  // Counted from 1: the abyss has its mid-boss on floors 3, 6, 9 and the tower on 5, 10, 15.
  const int floor_number = game.gameLibWork.scr_hensu[var::kLabyrinthFloor] + 1;
  return (mapNo == kAbyssLabyrinth && floor_number % 3 == 0) ||
         (mapNo == kTowerLabyrinth && floor_number % 5 == 0);
}

bool IsClearedDungeon(gameSystem& game, int mapNo) { return GetDungeonClearCount(game, mapNo) > 0; }

}  // namespace cathedrion
