/*
 * Steers a cursor over a grid of numbers in which a cell is empty or holds a button, a party slot
 * or a link to another cell. hard_key_init sets the bounds and makes a working copy of a table, so
 * it has to run before the cursor has anything to move over. Each move picks a cell of that copy;
 * LandOn stores it with its raw value, and hard_key_code_chk turns this into a button or slot,
 * shifting the cursor along any link. The copy, bounds, cursor and result all live in
 * `gameLibWork`.
 */
#include "platform/input/hard_keys.h"

#include <algorithm>
#include <array>

#include "data/menu_tables.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

// What a cell holds, by the first value of each kind. Below them all it is a button.
constexpr int kEmptyCell = -1;
// One digit is left for the distance, so these reach nine columns at most: 82 is two to the right,
// 91 one to the left.
constexpr int kLinkRight = 80;       // + columns
constexpr int kLinkLeft = 90;        // + columns
constexpr int kPartyRow = 100;       // + the first party slot; only in a row's first cell
constexpr int kPartyCell = 150;      // + party slot
// 605 is row 2, column 5. Row 14 would begin at 3000, so plain links can name rows 0 to 13 only.
constexpr int kLink = 200;           // + kLinkRowStride * row + column
constexpr int kSidewaysLink = 3000;  // the same, but up and down pass over it
constexpr int kLinkRowStride = 200;
// Ends the walk when links point at each other in a circle.
constexpr int kMostLinks = 16;

// The order is that of the `mode` numbers which hard_key_cur_move casts to this type.
enum class HardKeyStep { kUp, kDown, kLeft, kRight };

// Rows may differ in length, and links and steps may point outside the table; every such place
// reads as empty.
int CellAt(const GameLib& app, Pos2Int cell) {
  const auto& rows = app.hard_key_tbl_clone;
  if (cell.y < 0 || cell.y >= std::ssize(rows)) return kEmptyCell;
  return cell.x >= 0 && cell.x < std::ssize(rows[cell.y]) ? rows[cell.y][cell.x] : kEmptyCell;
}

Pos2Int CursorCell(const GameLib& app) { return {app.hard_key_x, app.hard_key_y}; }

// The cursor is kept in 8 bits, so rows and columns have to stay below 128.
void SetCursorCell(GameLib& app, Pos2Int cell) {
  app.hard_key_x = static_cast<int8_t>(cell.x);
  app.hard_key_y = static_cast<int8_t>(cell.y);
}

// Stepping and relative links stay within this width, while an absolute link may still reach a
// cell beyond `hard_max_x`.
int RowWidth(const GameLib& app, int row) {
  if (row < 0 || row >= std::ssize(app.hard_key_tbl_clone)) return 0;
  return std::min(static_cast<int>(app.hard_key_tbl_clone[row].size()), app.hard_max_x);
}

bool IsRelativeLink(int value) { return value >= kLinkRight && value < kPartyRow; }

bool IsPartyCell(int value) { return value >= kPartyCell && value < kLink; }

// Follows `value` to a cell that is no link, and answers what that holds.
int FollowLinks(const GameLib& app, int value, Pos2Int& cell) {
  for (int links = 0; value >= kLink && links < kMostLinks; ++links) {
    const int place = value - (value >= kSidewaysLink ? kSidewaysLink : kLink);
    cell = {place % kLinkRowStride, place / kLinkRowStride};
    value = CellAt(app, cell);
  }
  return value;
}

// Lets steps compare where cells lead rather than what they contain. Relative links come back
// unchanged.
int LinkedValue(const GameLib& app, Pos2Int cell) {
  return FollowLinks(app, CellAt(app, cell), cell);
}

// Resolves `value`, read at `cell`, to a button or a party slot, and moves `cell` to where that
// was found.
int ResolveCell(const GameLib& app, int value, Pos2Int& cell) {
  if (IsRelativeLink(value)) {
    const int width = RowWidth(app, cell.y);
    // Running off either end lands on the opposite end cell, however far the overshoot: in a row
    // of 5, 83 at column 3 gives 6 and so column 0.
    cell.x += value < kLinkLeft ? value - kLinkRight : kLinkLeft - value;
    if (cell.x >= width) {
      cell.x = 0;
    } else if (cell.x < 0) {
      cell.x = width - 1;
    }
    value = CellAt(app, cell);
  }
  return IsPartyCell(value) ? value - kPartyCell : FollowLinks(app, value, cell);
}

// A wide button may fill several cells through links, so cells that lead to the same value as the
// start are passed over and one press leaves the button. With nothing else in the row the cursor
// stays.
Pos2Int NextAlongRow(const GameLib& app, int step) {
  const Pos2Int start = CursorCell(app);
  const int width = RowWidth(app, start.y);
  Pos2Int cell = start;
  for (int tried = 0; tried < width; ++tried) {
    // Adding the width keeps the remainder from going negative: from column 0 of 5, a step of -1
    // gives 4.
    cell.x = (cell.x + step + width) % width;
    const int value = LinkedValue(app, cell);
    if (value != kEmptyCell && value != LinkedValue(app, start) && !IsRelativeLink(value))
      return cell;
  }
  return start;
}

Pos2Int NextAlongColumn(const GameLib& app, int step) {
  const Pos2Int start = CursorCell(app);
  Pos2Int cell = start;
  for (int tried = 0; tried < app.hard_max_y; ++tried) {
    cell.y = (cell.y + step + app.hard_max_y) % app.hard_max_y;
    const int value = CellAt(app, cell);
    // Relative links are not skipped here, unlike in NextAlongRow; LandOn resolves them sideways
    // from the row just reached.
    if (value == kEmptyCell || value >= kSidewaysLink ||
        LinkedValue(app, cell) == LinkedValue(app, start))
      continue;
    // A party row is entered at the character on show, whatever column the cursor came from.
    if (IsPartyCell(value)) cell.x = app.show_chr;
    return cell;
  }
  return start;
}

void LandOn(gameSystem& game, Pos2Int cell) {
  auto& app = game.gameLibWork;
  // The cursor has to be set before the value is resolved, since relative links count from its
  // cell.
  SetCursorCell(app, cell);
  app.hard_key_now = CellAt(app, cell);
  hard_key_code_chk(game);
}

void StepHardKey(gameSystem& game, HardKeyStep step) {
  const auto& app = game.gameLibWork;
  switch (step) {
    case HardKeyStep::kUp: return LandOn(game, NextAlongColumn(app, -1));
    case HardKeyStep::kDown: return LandOn(game, NextAlongColumn(app, 1));
    case HardKeyStep::kLeft: return LandOn(game, NextAlongRow(app, -1));
    case HardKeyStep::kRight: return LandOn(game, NextAlongRow(app, 1));
  }
}

List<List<int16_t>> HardKeyRows(int table) {
  return table >= 0 && table < std::ssize(GDAT::hard_key_tbl) ? GDAT::hard_key_tbl[table]
                                                              : List<List<int16_t>>{};
}

}  // namespace

void hard_key_init(gameSystem& game, int table, int x, int y, int max_x, int max_y) {
  auto& app = game.gameLibWork;
  const auto rows = HardKeyRows(table);
  const int start_row_width = y >= 0 && y < std::ssize(rows) ? static_cast<int>(rows[y].size()) : 0;
  app.hard_key_idx = table;
  // Without a given bound the width is that of the starting row, not of the widest one.
  app.hard_max_x = max_x != 0 ? max_x : start_row_width;
  app.hard_max_y = max_y != 0 ? max_y : static_cast<int>(rows.size());
  // Copying comes after the bounds, because it stops at `hard_max_y`, and before the landing,
  // because party cells exist only in the copy.
  hard_key_tbl_clone(game, table);
  LandOn(game, {IsPartyCell(CellAt(app, {x, y})) ? app.show_chr : x, y});
}

void hard_key_reset(gameSystem& game) {
  const auto& app = game.gameLibWork;
  hard_key_init(game, app.hard_key_idx, app.hard_key_x, app.hard_key_y, app.hard_max_x,
                app.hard_max_y);
}

void hard_key_ctrl(gameSystem& game, bool movSeFlg) {
  constexpr std::array<std::pair<int64_t, HardKeyStep>, 4> kSteps = {
      {{_KEY_DIR_LEFT, HardKeyStep::kLeft},
       {_KEY_DIR_RIGHT, HardKeyStep::kRight},
       {_KEY_DIR_UP, HardKeyStep::kUp},
       {_KEY_DIR_DOWN, HardKeyStep::kDown}}};
  const auto& app = game.gameLibWork;
  const Pos2Int before = CursorCell(app);
  // Only the first match acts, so a diagonal moves sideways and not up or down.
  const auto pressed = std::ranges::find_if(
      kSteps, [&](const auto& step) { return (app.joyCnt & step.first) != 0; });
  // Landing again on the same cell refreshes `hard_key_now` even when no key is pressed.
  if (pressed == kSteps.end()) return LandOn(game, before);
  StepHardKey(game, pressed->second);
  if (movSeFlg && CursorCell(app) != before) snd_req_sub(game, sound::kCursor);
}

// A mode outside 0 to 3 matches no case and leaves the cursor alone.
void hard_key_cur_move(gameSystem& game, int mode) {
  StepHardKey(game, static_cast<HardKeyStep>(mode));
}

// Compares raw cell contents, so a party slot is found by its filled-in number, 150 + slot. If no
// cell matches, the cursor stays.
void hard_key_move(gameSystem& game, int value) {
  const auto& rows = game.gameLibWork.hard_key_tbl_clone;
  for (int y = 0; y < std::ssize(rows); ++y) {
    const auto found = std::ranges::find(rows[y], value);
    if (found != rows[y].end()) return LandOn(game, {static_cast<int>(found - rows[y].begin()), y});
  }
}

void hard_key_code_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  Pos2Int cell = CursorCell(app);
  app.hard_key_now = ResolveCell(app, app.hard_key_now, cell);
  SetCursorCell(app, cell);
}

int hard_key_tbl_num_get(gameSystem& game, int x, int y) {
  const auto& app = game.gameLibWork;
  Pos2Int cell = {x, y};
  return ResolveCell(app, CellAt(app, cell), cell);
}

void hard_key_tbl_clone(gameSystem& game, int table) {
  auto& app = game.gameLibWork;
  app.hard_key_tbl_clone.clear();
  for (const List<int16_t> source : HardKeyRows(table)) {
    if (std::ssize(app.hard_key_tbl_clone) >= app.hard_max_y) break;
    auto& row = app.hard_key_tbl_clone.emplace_back(source.begin(), source.end());
    // Only a row whose first cell carries the party mark is rewritten, and then in full; others
    // keep their contents.
    if (row.empty() || row[0] < kPartyRow || row[0] >= kLink) continue;

    const int first = kPartyCell + row[0] - kPartyRow;
    const int last_slot = std::max(player_num_get(game) - 1, 0);
    // Columns past the last member repeat that member: with 3 players, a row of 5 that starts with
    // 100 becomes 150, 151, 152, 152, 152. NextAlongRow then treats the repeats as one cell.
    for (int x = 0; x < std::ssize(row); ++x)
      row[x] = static_cast<int16_t>(first + std::min(x, last_slot));
  }
}

}  // namespace cathedrion
