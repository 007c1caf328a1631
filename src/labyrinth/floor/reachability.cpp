/*
 * Works out which squares and lines of the floor the party can still reach or has passed, as flags
 * in `isMovablePiece` and `isMovableLine`. The marking functions only ever set flags, so the flags
 * must be cleared first. The lines are derived from the marked squares and come last;
 * `RebuildReachability` keeps that order.
 */
#include "labyrinth/floor/reachability.h"

#include <algorithm>

#include "labyrinth/floor/grid.h"
#include "shell/game_system.h"

namespace cathedrion {

void DungeonMovablePieceCheckInit(gameSystem& game, bool setFlg) {
  for (auto& column : game.gameLibWork.isMovablePiece) column.fill(setFlg);
  for (auto& column : game.gameLibWork.isMovableLine) column.fill(setFlg);
}

void DungeonMovablePieceCheck(gameSystem& game, int nowPosX, int nowPosY) {
  auto& app = game.gameLibWork;
  // Before the first column the whole floor counts as open, and no lines are followed.
  if (nowPosX == 0) {
    for (auto& column : app.isMovablePiece) column.fill(true);
    return;
  }
  for (int row = 0; row < kFloorRows; ++row) {
    if (!IsLineConnect(game, nowPosX, nowPosY, row)) continue;
    app.isMovablePiece[nowPosX][row] = true;
    // Goes on from the square just marked to the column after it. The walk ends where no line
    // leads on, at the latest past the last column.
    DungeonMovablePieceCheck(game, nowPosX + 1, row);
  }
}

void DungeonOldSelectPieceActiveSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int column = 0; column < app.scr_hensu[var::kLabyrinthColumn]; ++column) {
    for (int row = 0; row < kFloorRows; ++row) {
      // The path behind the party is not found by the walk, so it is marked from the squares
      // taken.
      if (SquareAt(game, column, row).kind == square::kTaken)
        app.isMovablePiece[column][row] = true;
    }
  }
}

void DungeonMovableLineCheck(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int column = 0; column < kFloorColumns; ++column) {
    for (int line = 0; line < kLinesPerColumn; ++line) {
      const bool from = column == 0 || app.isMovablePiece[column - 1][line / kFloorRows];
      const bool to = column == kBossColumn || app.isMovablePiece[column][line % kFloorRows];
      if (from && to) app.isMovableLine[column][line] = true;
    }
  }
}

void RebuildReachability(gameSystem& game) {
  const auto& vars = game.gameLibWork.scr_hensu;
  DungeonMovablePieceCheckInit(game, false);
  DungeonMovablePieceCheck(game, vars[var::kLabyrinthColumn], vars[var::kLabyrinthRow]);
  DungeonOldSelectPieceActiveSet(game);
  DungeonMovableLineCheck(game);
}

bool IsDungeonAheadBtlPiece(gameSystem& game) {
  for (int column = 0; column < kBossColumn; ++column) {
    for (int row = 0; row < kFloorRows; ++row) {
      const int kind = SquareAt(game, column, row).kind;
      const bool is_battle =
          kind == square::kBattle || kind == square::kStrongEnemy || kind == square::kStoryBattle;
      // Relies on the marks being up to date. Squares already taken have lost their battle kind
      // and do not count.
      if (is_battle && game.gameLibWork.isMovablePiece[column][row]) return true;
    }
  }
  return false;
}

}  // namespace cathedrion
