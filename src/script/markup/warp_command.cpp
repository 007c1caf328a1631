/*
 * Carries out the warp command by working out a destination and storing it in the worp fields of
 * GameLib. ReadDestination takes map, position and facing from the list, starting from where the
 * player is. RunWarpCommand then keeps that, replaces it with an escape exit from the tables, or
 * takes a saved position. Destinations are in pixels, so table rows, which count cells, go through
 * ExitAt.
 */
#include <cstdint>
#include <utility>

#include "data/shell_field_tables.h"
#include "data/shell_menu_tables.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "field/map/map_info.h"
#include "field/player/directions.h"
#include "script/field/triggers.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/markup/walk.h"
#include "shell/game_system.h"

namespace cathedrion::markup {
namespace {

// A row with this map number holds no exit: its cell_x and cell_y are then the first row and the
// number of rows to search in map_escape_ex_tbl.
constexpr int kAreaDependentExit = 9999;

// The flag that makes a warp an escape, and its values.
constexpr int kEscapeFlag = flag::kFirstStoryFlag;
// The first value is a request that RunWarpCommand looks for; the others are written back to tell
// which kind of warp came of it.
enum Escape : int8_t { kEscapeAsked = 1, kEscaping, kByAir, kEscapingElsewhere };

struct Destination {
  int map = kSameMap;
  int x = 0;
  int y = 0;
  int facing = 0;
};

Destination ReadDestination(Walk& walk) {
  const auto& app = walk.app;
  // Whatever the list leaves out keeps the player's own value, with the position rounded down to
  // its cell: x 37 with cells of 16 becomes 32.
  Destination to{.x = app.gchr_x[app.plyIdx] / kCellSize * kCellSize,
                 .y = app.gchr_y[app.plyIdx] / kCellSize * kCellSize,
                 .facing = app.gchr_muki[app.plyIdx]};
  while (!walk.AtEnd()) {
    const char16_t item = walk.Peek();
    if (walk.text.substr(walk.next).starts_with(u"0x")) {
      to.map = walk.Number();
      // No terminator was found after the map number, so the rest of the list is passed over.
      if (app.str_end_cod == 0) walk.SkipList();
    } else if (walk.Accept(u"X")) {
      // Number runs before Pixels, which needs the fraction it leaves in app.
      to.x = walk.Pixels(walk.Number());
    } else if (walk.Accept(u"Y")) {
      to.y = walk.Pixels(walk.Number());
    } else if (walk.Accept(kListEnd)) {
      break;
    } else {
      ++walk.next;
      const bool may_pair = item == u'R' || item == u'L';
      // R and L may be the first half of a diagonal, so the following character is offered with
      // them.
      const int facing = GetMukiChar2Vec(item, may_pair ? walk.Peek() : 0);
      if (facing != -1) to.facing = facing;
      // Facings from kUpRight on were written with two letters, and the second still has to be
      // passed.
      if (facing >= facing::kUpRight) ++walk.next;
      if (!walk.AtEnd()) walk.app.str_end_cod = CharacterAt(walk.text, walk.next++);
    }
    // Every kind of item has consumed its terminator by now, so the last character read tells
    // whether the list is over.
    if (CharacterAt(walk.text, walk.next - 1) == u')') break;
  }
  return to;
}

Destination ExitAt(int map, int cell_x, int cell_y, int facing) {
  return {MapCode(map), cell_x * kCellSize, cell_y * kCellSize, facing};
}

// An escape that no row serves leaves the party where it stands.
Destination StayingPut(const GameLib& app) {
  // The position is taken to the pixel, not rounded to a cell as in ReadDestination.
  const int player = app.plyIdx;
  return {MapCode(app.scr_hensu[var::kMap]), app.gchr_x[player], app.gchr_y[player],
          app.gchr_muki[player]};
}

void LeaveAreaName(GameLib& app, int next_area) {
  // A negative area means that the row changes no name.
  if (next_area >= 0) app.scr_hensu[var::kMapName] = static_cast<int16_t>(next_area);
}

// The exit of a row that depends on the world-map point: the first row of its run that serves it.
Destination PointExit(GameLib& app, const WarpArrival& row, int facing) {
  const int point = app.scr_hensu[var::kPendingWarp];
  // A row with cell_x 4 and cell_y 3 searches rows 4, 5 and 6.
  for (int i = row.cell_x; i < row.cell_x + row.cell_y; ++i) {
    if (i < 0 || i >= std::ssize(map_escape_ex_tbl) || i >= std::ssize(map_escape_ex_idx_tbl))
      break;
    // The table stores one less than the point: an entry of 2 serves point 3.
    if (map_escape_ex_idx_tbl[i] + 1 != point) continue;
    const WarpArrival& exit = map_escape_ex_tbl[i];
    LeaveAreaName(app, exit.next_area);
    return ExitAt(exit.map, exit.cell_x, exit.cell_y, facing);
  }
  return StayingPut(app);
}

Destination EscapeExit(gameSystem& game, int facing) {
  auto& app = game.gameLibWork;
  const int area = app.scr_hensu[var::kMapName];
  // As size_t, an index of -1 turns into a huge number and fails the same bound test.
  if (const size_t row = app.escapePosChgTblIdx; row < map_escape_chg_ex_tbl.size()) {
    // From the fifth entry on, the row holds the map, the two cells and the next area.
    const auto changed = map_escape_chg_ex_tbl[row].subspan(4);
    app.scr_flg[kEscapeFlag] = kEscapingElsewhere;
    LeaveAreaName(app, changed[3]);
    return ExitAt(changed[0], changed[1], changed[2], facing);
  }
  app.scr_flg[kEscapeFlag] = kEscaping;
  if (area < 1) {
    app.scr_hensu[var::kMapName] = 0;
    return ExitAt(0, 0, 0, facing);
  }
  if (area > std::ssize(map_escape_tbl)) return StayingPut(app);
  // Areas count from 1, so area 5 uses row 4, and an area equal to the table's size is still
  // valid.
  const WarpArrival& exit = map_escape_tbl[area - 1];
  if (exit.map == kAreaDependentExit) return PointExit(app, exit, facing);
  LeaveAreaName(app, exit.next_area);
  // A matching row moves the arrival to other cells of the same map.
  if (const size_t row = MapEscapeChgChk(game, exit.map); row < map_escape_change_tbl.size())
    return ExitAt(exit.map, map_escape_change_tbl[row][1], map_escape_change_tbl[row][2], facing);
  return ExitAt(exit.map, exit.cell_x, exit.cell_y, facing);
}

}  // namespace

void RunWarpCommand(Walk& walk) {
  auto& app = walk.app;
  if (!walk.HasList()) return;
  Destination to = ReadDestination(walk);
  // The list has been read by now, so the walk is past it even when the warp is refused.
  if (!walk.Once(app.mes_worp_flg)) return;

  app.worpFlg = warp_kind::kToPlace;
  // The order decides: an escape comes before the airship, and both before the saved position. The
  // exchange clears the saved-position flag only when it is reached, so after the other two it is
  // still set for a later warp.
  if (app.scr_flg[kEscapeFlag] == kEscapeAsked) {
    to = EscapeExit(walk.game, to.facing);
    app.worpFlg = warp_kind::kEscape;
  } else if (app.scr_flg[flag::kAirshipLaunch] != 0) {
    app.scr_flg[kEscapeFlag] = kByAir;
  } else if (std::exchange(app.scr_flg[flag::kWarpToSavedPosition], 0) != 0) {
    // Only the map still comes from the text.
    to = {to.map, app.scr_hensu[var::kSavedWarpX], app.scr_hensu[var::kSavedWarpY],
          app.scr_hensu[var::kSavedWarpFacing]};
  }
  app.worpMap = to.map;
  app.worpPosX = to.x;
  app.worpPosY = to.y;
  app.worpMuki = static_cast<int8_t>(to.facing);
  if (app.scr_hensu[var::kAutoEvent] != kNoEvent)
    flg_eve_sys_set(walk.game, app.scr_hensu[var::kAutoEvent]);
}

}  // namespace cathedrion::markup
