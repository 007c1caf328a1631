/*
 * Draws the floor's squares, the lines between them and the party's marker from the saved grid and
 * the reachability marks. `SquarePosition` is the geometry that lines, frames, icons, marker and
 * effects share. `DrawFloorMap` paints from back to front, so the order of its calls decides what
 * covers what. While a square is being chosen and no dialog is open, drawing also registers the
 * tap keys, which is why the keys match the squares shown in that frame.
 */
#include "labyrinth/floor/floor_map.h"

#include <algorithm>

#include "data/floor_tables.h"
#include "draw2d/patterns.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/formation.h"
#include "pictures/floor_map.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kColumnPitch = 120;
constexpr Pos2Int kStartPoint{40, 191};
constexpr Pos2Int kBossSquare{1000, 172};
constexpr int kWalkedLineOffset = 13;    // from the picture of a line to that of the line walked
constexpr int kTicketRevealFrames = 25;  // of the ticket's effect are left when the chests appear

// The corner of a square's frame; column -1 is the start point.
Pos2Int SquarePosition(gameSystem& game, int column, int row) {
  // The offsets depend on how many squares the column has, so a row number alone does not fix a
  // place. An empty column has 0 squares and returns here for row 0 too, before the table would be
  // indexed with -1. Column 2 adds its offset to x 360, 120 * 3.
  const int squares = column < 0 ? 1 : GetPieceValue(game, column, false);
  if (row >= squares) return {};
  const TablePoint at = GDAT::piecePosTbl[squares - 1][row];
  return {kColumnPitch * (column + 1) + at.x, at.y};
}

int PartyColumn(const gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kLabyrinthColumn];
}

int Pulse(gameSystem& game) { return ping_pong_num_get(game, 100, 30, 1); }

void DrawLit(gameSystem& game, int pattern, int x, int y, int brightness) {
  paint::Picture(game, pattern, x, y, 100, 100, brightness);
}

bool SquaresTakeTaps(gameSystem& game) {
  return game.gameLibWork.dungeonPha == LabyrinthStep::kSquareChoice && !IsDungeonDialogFlag(game);
}

void RegisterSquareKey(gameSystem& game, int key, int frame, int x, int y) {
  sys_key_req(game, key, x, y, get_ptn_width(game, frame), get_ptn_height(game, frame));
}

bool IsUnderCursor(gameSystem& game, int column, int row) {
  const auto& app = game.gameLibWork;
  return app.sys_save[sys::kKeyCursor] != 0 && !app.isDTicket && column == PartyColumn(game) &&
         row == DungeonPieceActSelYGet(game);
}

int SquareBrightness(const gameSystem& game, int column, int row) {
  return game.gameLibWork.isMovablePiece[column][row] ? kFullBrightness : kGreyedOut;
}

void DrawMapGround(gameSystem& game, int offset_y) {
  constexpr int kTileWidth = 200;
  // Starts in the left margin and runs through the right one, so the ground also fills displays
  // wider than the drawing area.
  for (int x = -game.screen_ofx; x <= kScreenWidth + game.screen_ofx; x += kTileWidth)
    paint::Picture(game, ptn::kFloorMapGround, x, offset_y + 50);
}

void DrawLinesInto(gameSystem& game, int column, int offset_y) {
  // The start point and the boss column count as one square each, whatever the grid says.
  const int from = column == 0 ? 1 : GetPieceValue(game, column - 1, false);
  const int to = column == kBossColumn ? 1 : GetPieceValue(game, column, false);
  if (from == 0 || to == 0) return;
  for (int line = 0; line < kLinesPerColumn; ++line) {
    if (LineInto(game, column, line) != 1) continue;
    const Pos2Int start = SquarePosition(game, column - 1, line / kFloorRows);
    const GDAT::LinePicture& picture =
        GDAT::pieceLineDataTbl[GDAT::pieceLineDataIdxTbl[kFloorRows * (from - 1) + to - 1][line]];
    const bool is_open = game.gameLibWork.isMovableLine[column][line];
    // The party's column is the one to be chosen next, so open lines into earlier columns have
    // been walked, while those into this one are still on offer.
    const bool is_walked = is_open && column < PartyColumn(game);
    // A closed line is dimmed to a quarter of its brightness, as a closed square is, not faded to
    // a quarter of its opacity: the floor map greys out what cannot be taken in one way.
    DrawLit(game, picture.pattern + (is_walked ? kWalkedLineOffset : 0), start.x + picture.x,
            offset_y + start.y + picture.y, is_open ? kFullBrightness : kGreyedOut);
  }
}

void DrawStartPoint(gameSystem& game, int offset_y) {
  if (game.gameLibWork.scr_hensu[var::kLabyrinthFloor] == 0)
    paint::Picture(game, ptn::kEntranceSign, 51, offset_y + 137);
  paint::Picture(game, ptn::kTakenSquare, kStartPoint.x, offset_y + kStartPoint.y);
}

void DrawBossSquare(gameSystem& game, int offset_y) {
  const SquareRef boss = SquareAt(game, kBossColumn, 0);
  const bool is_next = PartyColumn(game) == kBossColumn;
  const int frame = is_next ? ptn::kLitBossSquare : ptn::kBossSquare;
  const int brightness = is_next ? Pulse(game) : kFullBrightness;
  if (IsDungeonLastFloor(game, 0, false))
    paint::Picture(game, ptn::kGoalSign, 1020, offset_y + 107);
  DrawLit(game, frame, kBossSquare.x, offset_y + kBossSquare.y, brightness);
  const int icon = GetPieceType(game, boss.kind, boss.content);
  if (icon > 0) DrawLit(game, icon, 1022, offset_y + 167, brightness);
  if (is_next && SquaresTakeTaps(game))
    RegisterSquareKey(game, KEY_DIR_24, frame, kBossSquare.x, offset_y + kBossSquare.y);

  // A story boss keeps its monster group in `extra`, other bosses in `content`. The icons start 19
  // further left for each enemy: a group of three begins at x 991.
  const int group = boss.kind == square::kStoryBoss ? boss.extra : boss.content;
  EnemyGroupIconDraw(game, 1048 - 19 * EnemyCountInGroup(group), offset_y + 252, group, 38);
}

void DrawSquareFrames(gameSystem& game, int column, int offset_y) {
  const auto& app = game.gameLibWork;
  const bool takes_taps = column == PartyColumn(game) && SquaresTakeTaps(game);
  // Keys go to reachable squares only, from the top down: if row 0 is closed, row 1 gets
  // KEY_DIR_24. The boss can use the same key because just one column is the party's at a time.
  int key = KEY_DIR_24;
  for (int row = 0; row < GetPieceValue(game, column, false); ++row) {
    const int kind = SquareAt(game, column, row).kind;
    const bool has_cursor = IsUnderCursor(game, column, row);
    const int frame = GetPiecePtn(kind, has_cursor);
    Pos2Int at = SquarePosition(game, column, row);
    at.y += offset_y;
    DrawLit(game, frame, at.x, at.y,
            has_cursor ? Pulse(game) : SquareBrightness(game, column, row));
    if (takes_taps && app.isMovablePiece[column][row])
      RegisterSquareKey(game, key++, frame, at.x, at.y);
    // The column just left gets no flag, since the party's marker stands there.
    if (kind == square::kTaken && column != PartyColumn(game) - 1) {
      paint::Picture(game, ptn::kPassedFlagFoot, at.x + 27, at.y + 19);
      paint::Picture(game, ptn::kPassedFlag, at.x - 1, at.y - 19);
    }
  }
}

// The squares already hold chests while the ticket's effect plays. Until 25 frames are left, the
// icon of the former battle is shown, so that the change appears at the right moment of the
// effect.
int ShownIcon(gameSystem& game, const SquareRef& square) {
  if (game.gameLibWork.dTicketUseWait > kTicketRevealFrames) {
    if (square.kind == square::kTicketTreasure) return ptn::kBattleIcon;
    if (square.kind == square::kStrongTicketTreasure) return ptn::kStrongEnemyIcon;
  }
  return GetPieceType(game, square.kind, square.content);
}

void DrawSquareIcon(gameSystem& game, int column, int row, int offset_y) {
  constexpr int kIconSize = 66;
  const SquareRef square = SquareAt(game, column, row);
  const int icon = ShownIcon(game, square);
  if (icon < 1) return;
  const bool has_cursor = IsUnderCursor(game, column, row);
  const int zoom = has_cursor ? ping_pong_num_get(game, 105, 10, 2) : 100;
  // Moves the corner back by half of what the icon gains, so that it swells about its middle: zoom
  // 105 gives 5 * 66 / 100 / 2 = 1.
  const int growth = (zoom - 100) * kIconSize / 100 / 2;
  // As bright as its frame.
  const int brightness = has_cursor ? Pulse(game) : SquareBrightness(game, column, row);
  const Pos2Int at = SquarePosition(game, column, row);
  const int x = at.x - growth;
  const int y = offset_y + at.y - growth;
  paint::Picture(game, icon, x + 10, y - 17, zoom, 100, brightness);

  // Among the chests that a ticket has made, those that hold a relic are told apart.
  const bool holds_relic = square.kind == square::kTreasure || square.kind == square::kRareTreasure;
  if (holds_relic && game.gameLibWork.scr_hensu[var::kDeathTicketUsed] != 0)
    paint::Picture(game, ptn::kRelicIcon, x + 55, y - 12, 40, 100, brightness);
}

// The marker stands on the square taken last, one column before the party's, in the row that
// `DungeonAdvanceCell` stored. Column 0 means the start point; past the boss column the marker
// stays on the boss.
void DrawPartyMarker(gameSystem& game, int offset_y) {
  const auto& app = game.gameLibWork;
  const int column = PartyColumn(game);
  Pos2Int at{kBossSquare.x + 29, kBossSquare.y - 13};
  if (column <= kBossColumn) {
    const Pos2Int square =
        column == 0 ? kStartPoint
                    : SquarePosition(game, column - 1, app.scr_hensu[var::kLabyrinthRow]);
    at = {square.x + 11, square.y - 29};
  }
  // Each leading character has two pictures in a row, swapped every 20 ticks: at `sysTim` 70, 70 %
  // 40 / 20 picks the second.
  paint::Picture(game, ptn::kPartyMarker + 2 * GetFormationTopChr(game) + app.sysTim % 40 / 20,
                 at.x, offset_y + at.y);
}

}  // namespace

void DrawFloorMap(gameSystem& game, int offset_y) {
  DrawMapGround(game, offset_y);
  for (int column = 0; column < kFloorColumns; ++column) DrawLinesInto(game, column, offset_y);
  DrawStartPoint(game, offset_y);
  DrawBossSquare(game, offset_y);
  for (int column = 0; column < kBossColumn; ++column) DrawSquareFrames(game, column, offset_y);
  PieceRareEfeDraw(game);
  // The glitter of rare squares belongs above the frames and below the icons, so icons and marker
  // must be drawn after this call.
  OpenNextLayer(game);
  for (int column = 0; column < kBossColumn; ++column) {
    for (int row = 0; row < kFloorRows; ++row) DrawSquareIcon(game, column, row, offset_y);
  }
  DrawPartyMarker(game, offset_y);
}

// Adds the display's margins, which the painting calls above do without. The map's `offset_y` is
// not included, so the result fits a map drawn at offset 0.
Pos2Int SquareEffectPosition(gameSystem& game, int column, int row) {
  const Pos2Int corner = SquarePosition(game, column, row);
  return {corner.x + 43 + game.screen_ofx, corner.y + 31 + game.screen_ofy};
}

}  // namespace cathedrion
