#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// What a box holds, besides an item. Any other number past the items is gold.
namespace box_content {
constexpr int kEmpty = 3000;
constexpr int kCoins = 4000;
constexpr int kMonster = 4001;
}  // namespace box_content

// Pictures of closed boxes; the next picture is the same box open.
namespace box_picture {
constexpr int kWooden = 51;
constexpr int kOrnate = 53;
}  // namespace box_picture

// A row of `tbox_data`.
struct TreasureRow {
  int map = -1;  // -1 past the table's end
  Pos2Int cell;
  int content = box_content::kEmpty;
  int amount = 0;
  int multiplier = 0;
};

// The row of box number `box`. A box that has none is empty.
TreasureRow TreasureRowAt(gameSystem& game, int box);
// The cell of a box, which may have moved with the area that it stands in.
Pos2Int GetTboxPos(gameSystem& game, const TreasureRow& box);
// The row of `tbox_move_tbl` for a map, or -1.
int GetTboxMoveMapIndex(gameSystem& game, int mapID);
// Whether the story has come far enough for that row's boxes to move.
bool IsTboxMove(gameSystem& game, int idx);
// The scroll area that they leave, the one that they move to, and how far they shift within it.
int GetTboxMoveBeforeAreaID(gameSystem& game, int idx);
int GetTboxMoveAfterAreaID(gameSystem& game, int idx);
Pos2Int GetTboxMoveOffset(gameSystem& game, int idx);
// A scroll area of the map, in cells.
RectInt GetScrollStop(gameSystem& game, int areaID);

}  // namespace cathedrion
