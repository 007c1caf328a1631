/*
 * Reads treasure boxes from a flat table and finds the cell each one stands on. A box normally
 * keeps the cell of its row, but once a script variable reaches a threshold, GetTboxPos carries
 * the boxes of one map area over to another. Move indices come from GetTboxMoveMapIndex and must
 * not be -1 when handed to the other functions.
 */
#include "script/field/treasure_rows.h"

#include "field/map/cells.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTreasureRowSize = 19;

enum BoxMoveColumn {
  kMoveMap,
  kAreaBefore,
  kAreaAfter,
  kMoveVariable,
  kThreshold,
  kShiftX,
  kShiftY
};

}  // namespace

TreasureRow TreasureRowAt(gameSystem& game, int box) {
  // The division leaves out an incomplete last row: 40 numbers make 2 rows.
  if (box < 0 || box >= std::ssize(game.treasure_rows) / kTreasureRowSize) return {};
  const auto row = game.treasure_rows.subspan(box * kTreasureRowSize);
  return {row[0], {row[1], row[2]}, row[3], row[4], row[5]};
}

Pos2Int GetTboxPos(gameSystem& game, const TreasureRow& box) {
  const int move = GetTboxMoveMapIndex(game, box.map);
  if (move < 0 || !IsTboxMove(game, move)) return box.cell;
  const RectInt before = GetScrollStop(game, GetTboxMoveBeforeAreaID(game, move));
  const int x = box.cell.x - before.x;
  const int y = box.cell.y - before.y;
  // Only boxes inside the old area move. With that area at (10, 5), a box at (12, 7) lies 2 cells
  // in each way; a new area at (30, 20) and a shift of (1, 0) put it at (33, 22).
  if (x < 0 || x >= before.width || y < 0 || y >= before.height) return box.cell;
  const RectInt after = GetScrollStop(game, GetTboxMoveAfterAreaID(game, move));
  const Pos2Int shift = GetTboxMoveOffset(game, move);
  return {after.x + x + shift.x, after.y + y + shift.y};
}

int GetTboxMoveMapIndex(gameSystem& game, int mapID) {
  for (int i = 0; i < std::ssize(game.treasure_moves); ++i) {
    if (game.treasure_moves[i][kMoveMap] == mapID) return i;
  }
  return -1;
}

bool IsTboxMove(gameSystem& game, int idx) {
  const auto row = game.treasure_moves[idx];
  return VariableOrZero(game, row[kMoveVariable]) >= row[kThreshold];
}

int GetTboxMoveBeforeAreaID(gameSystem& game, int idx) {
  return game.treasure_moves[idx][kAreaBefore];
}

int GetTboxMoveAfterAreaID(gameSystem& game, int idx) {
  return game.treasure_moves[idx][kAreaAfter];
}

Pos2Int GetTboxMoveOffset(gameSystem& game, int idx) {
  return {game.treasure_moves[idx][kShiftX], game.treasure_moves[idx][kShiftY]};
}

// Turns the area's edges into cells. The right and bottom edges are not part of it: edges at 2 and
// 10 cells give a width of 8, cells 2 to 9. `areaID` is used unchecked.
RectInt GetScrollStop(gameSystem& game, int areaID) {
  const auto [left, top, right, bottom] = game.gameLibWork.scr_stop[areaID];
  const int x = left / kCellSize;
  const int y = top / kCellSize;
  return {x, y, right / kCellSize - x, bottom / kCellSize - y};
}

}  // namespace cathedrion
