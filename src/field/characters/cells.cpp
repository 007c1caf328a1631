/*
 * Draws cells of character sheets into the field view. The main path looks up a cell by its
 * pattern number, drops it if it is out of view, adds the scroll offset, and then draws the
 * reflection, the ground shadow and the figure, in that order. Mirroring travels through a flag in
 * the shared data, set before these draws and cleared after them, while turning is read from
 * `trans_mode`. A small queue stores sprites with their `trans_mode` and replays them through the
 * same functions later.
 */
#include "field/characters/cells.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "data/shell_field_tables.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/sprites.h"
#include "field/characters/drawing.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/map/tile_drawing.h"
#include "field/scenery/water.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// A row of `chr_ptn`.
struct SheetCell {
  // In the order of the table's six values, which CellOfSheet copies by position.
  int x, y, width, height, anchor_x, anchor_y;
};

// The size of a figure, and its shadow.
struct Bearing {
  float scale_x, scale_y;
  int shadow;  // 0 none, 2 the upper picture
  int height;  // above the shadow
  int shrink;  // of the shadow, in percent
};

// A row is six entries, so pattern 10 starts at entry 60. Negative numbers and those past the end
// give nothing, and callers then draw nothing.
std::optional<SheetCell> CellOfSheet(int pat) {
  if (pat < 0 || 6 * pat >= std::ssize(chr_ptn)) return std::nullopt;
  const auto row = chr_ptn.subspan(6 * pat);
  return SheetCell{row[0], row[1], row[2], row[3], row[4], row[5]};
}

bool IsMirroredMode(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.trans_mode >= kMirroredMode && app.trans_mode < 2 * kMirroredMode;
}

// The two low bits count quarter turns, so a mode of 3 gives 270 degrees.
int TurnInDegrees(gameSystem& game) { return (game.gameLibWork.trans_mode & 3) * 90; }

// How much of a cell is left of the view's right edge; 0 or less when it is out of view.
int VisibleWidth(gameSystem& game, const SheetCell& cell, int x) {
  auto& app = game.gameLibWork;
  // A zoomed map widens the tested range by half a screen on both sides.
  const int margin = IsMapZoomed(game) ? game.screen_width / 2 : 0;
  const int left = x - cell.anchor_x;
  if (left + cell.width <= -game.screen_ofx - margin) return 0;
  // Only the right edge narrows the result: in a view 480 wide, a cell 48 wide whose left is at
  // 460 gives 20. A cell partly past the left edge keeps its full width.
  return std::min(cell.width, app.scr_put_dot_size_x + margin - left);
}

// The shrink comes off the scale in percentage points: a scale of 1.5 with a shrink of 25 gives
// 25, and a scale of 1 gives -25.
int PercentLarger(float scale, int shrink) {
  return static_cast<int>((scale - shrink / 100.f) * 100 - 100);
}

// Half of the growth, which callers subtract so that a picture scales about its centre. Size 40 at
// 1.5 gives 10; at 0.5 it gives -10, which moves the picture inwards.
int CentringShift(float scale, int size) { return static_cast<int>((scale - 1) * size) / 2; }

void DrawReflection(gameSystem& game, int idx, const SheetCell& cell, Pos2Int at, int sink,
                    const Bearing& bearing) {
  // The height counts twice here but once in the ground shadow: a height of 10 puts the reflection
  // 20 pixels lower and the shadow 10. The sunk rows are left out of the cut.
  CharaShadowDraw(game, idx,
                  at.x - cell.anchor_x + 11 * PercentLarger(bearing.scale_x, bearing.shrink) / 100,
                  at.y + 2 * bearing.height, cell.x, cell.y, cell.width, cell.height - sink,
                  bearing.scale_x, bearing.scale_y);
}

void DrawGroundShadow(gameSystem& game, int idx, const SheetCell& cell, Pos2Int at, int width,
                      const Bearing& bearing, float alpha) {
  if (bearing.shadow == 0) return;
  const float shrink = bearing.shrink / 100.f;
  // The last term follows the foot of a figure that grows about its centre. At a vertical scale of
  // 1.5 without shrink it is 65 * 50 / 200, or 16 pixels.
  const int y = at.y - cell.anchor_y + 65 + bearing.height +
                65 * PercentLarger(bearing.scale_y, bearing.shrink) / 200;
  IdrawImageNumCut(game, idx, at.x + width / 2 - 18, y, 2, bearing.shadow == 2 ? 490 : 1000, 36, 17,
                   bearing.scale_x - shrink, bearing.scale_y - shrink, alpha);
}

}  // namespace

void draw_chr(gameSystem& game, int idx, int x, int y, int pat, int kage, int kage_ofy,
              float scaleW, float scaleH, int kage_ofs_sc) {
  auto& app = game.gameLibWork;
  constexpr int kShadowDrowns = 120;
  const auto cell = CellOfSheet(pat);
  if (!cell) return;
  // With `title_jump` set, the position is taken as it is, with neither the view test nor the
  // scroll offset.
  const int width = app.title_jump ? cell->width : VisibleWidth(game, *cell, x);
  if (width <= 0) return;
  const Pos2Int at = app.title_jump ? Pos2Int{x, y} : Pos2Int{x + app.scr_ofs_x, y + app.scr_ofs_y};
  const Bearing bearing{scaleW, scaleH, kage, kage_ofy, kage_ofs_sc};
  const int sink = GetSink(game, at.x, at.y);

  game.shared_data.sprite_hanten_flg = IsMirroredMode(game);
  DrawReflection(game, idx, *cell, at, sink, bearing);
  // From a sink of 120 on, the shadow is drawn with alpha 0 and cannot be seen.
  DrawGroundShadow(game, idx, *cell, at, width, bearing, sink < kShadowDrowns ? 1 : 0);
  if (app.img_type_tbl[idx] == 1) {
    // The sink lowers the top and shortens the cut by the same amount, so at scale 1 the bottom
    // edge stays put: a sink of 10 draws 38 rows of a 48-pixel cell, 10 pixels lower.
    IdrawImageNumCut(game, idx, at.x - cell->anchor_x, at.y - cell->anchor_y + sink, cell->x,
                     cell->y, cell->width, cell->height - sink, scaleW, scaleH);
  }
  // IdrawImageNumCut reads this flag on each call, so leaving it set would mirror later, unrelated
  // draws.
  game.shared_data.sprite_hanten_flg = 0;
}

void draw_chr_alpha(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                    float scaleW, float scaleH, int kage, int kage_ofy, int kage_ofs_sc) {
  auto& app = game.gameLibWork;
  const auto cell = CellOfSheet(pat);
  const int width = cell ? VisibleWidth(game, *cell, x) : 0;
  if (width <= 0 || game.shared_data.all_img[idx] == -1) return;
  const Pos2Int at{x + app.scr_ofs_x, y + app.scr_ofs_y};
  const Bearing bearing{scaleW, scaleH, kage, kage_ofy, kage_ofs_sc};
  const int turn = TurnInDegrees(game);

  game.shared_data.sprite_hanten_flg = IsMirroredMode(game);
  // A turned figure gets no reflection. The sink shortens the reflection alone here; unlike in
  // draw_chr, the figure keeps all its rows.
  if (turn == 0) DrawReflection(game, idx, *cell, at, GetSink(game, at.x, at.y), bearing);
  // The shadow fades with the figure, at 70 percent of its opacity: an alpha of 50 gives 0.35.
  DrawGroundShadow(game, idx, *cell, at, width, bearing, 0.7f * alpha / 100);
  if (app.img_type_tbl[idx] == 1) {
    SprReqSub(game, game.shared_data.all_img[idx],
              at.x - cell->anchor_x - CentringShift(scaleW, turn == 0 ? width : cell->width),
              at.y - cell->anchor_y - CentringShift(scaleH, cell->height), cell->x, cell->y,
              cell->width, cell->height, 0, 0, static_cast<int>(scaleW * 100),
              static_cast<int>(scaleH * 100), turn, 0,
              game.shared_data.alpha_mode == 1 ? sprite_flag::kAdditive : 0, alpha, rgb_alpha);
  }
  game.shared_data.sprite_hanten_flg = 0;
}

// An image slot of -1 draws nothing. The turn comes from `trans_mode`, so ground shadows drawn
// through here turn with their figure.
void IdrawImageNumCut(gameSystem& game, int num, int x, int y, int px, int py, int sx, int sy,
                      float scaleW, float scaleH, float alpha) {
  if (game.shared_data.all_img[num] == -1) return;
  const engine::Color white{1, 1, 1, alpha};
  x += game.shared_data.sys_2d_ofs_x;
  y += game.shared_data.sys_2d_ofs_y;
  drawImage(game, game.shared_data.all_img[num], x - CentringShift(scaleW, sx),
            y - CentringShift(scaleH, sy), px, py, sx, sy, scaleW, scaleH, TurnInDegrees(game),
            sx / 2, sy / 2, white, white, white, white, 0, game.shared_data.sprite_hanten_flg);
}

int GetSink(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  const Pos2Int pixel{x + app.scr_x + game.screen_ofx, y + app.scr_y + game.screen_ofy};
  const auto [mx, my] = pixel / kCellSize;
  // The map number indexes `map_png_tbl` below, so it is checked first; off the map or without a
  // valid number the sink is 0.
  if (!IsCellOnMap(game, mx, my) || app.scr_hensu[var::kMap] < 0 ||
      app.scr_hensu[var::kMap] >= kMapCount)
    return 0;
  const int family = map_png_tbl[app.scr_hensu[var::kMap]];
  const int row = GetSinkID(family, app.map_ex2_data[mx][my]);
  if (row < 0) return 0;
  const SinkingTile& tile = map_sink_tbl[family][row];
  // Runs evenly from the tile's top value to its bottom value down the cell: 10 and 42 give 26 at
  // half height.
  return static_cast<int>(
      static_cast<float>(pixel.y % kCellSize) / kCellSize * (tile.bottom - tile.top) + tile.top);
}

void CharaShadowDraw(gameSystem& game, int num, int x, int y, int px, int py, int w, int h,
                     float scaleW, float scaleH) {
  auto& app = game.gameLibWork;
  // From view to map pixels, as the water is looked up by map cell.
  x += app.scr_x + game.screen_ofx;
  y += app.scr_y + game.screen_ofy + 50;
  // An odd mode is a quarter turn to the side, so width and height change places.
  if (app.trans_mode & 1) {
    x -= 9;
    y -= 9;
    std::swap(w, h);
  }
  const Pos2Int first = Pos2Int{x, y} / kCellSize;
  // Counts both the first and the last cell that the width reaches, so a cut within one cell still
  // gives one column.
  const int columns = (x + w) / kCellSize - first.x + 1;
  const int rows = std::max(2, (y + h) / kCellSize - first.y);
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const auto [mx, my] = first + Pos2Int{column, row};
      // Cells without water are skipped, and each water cell draws its own part with its own clip,
      // so the reflection ends at the shore.
      if (!CheckWaterChip(game, app.scr_hensu[var::kMap], mx, my)) continue;
      water_ref_draw(game, num, x, y, px, py, w, scaleW, scaleH, h, column, row,
                     GetWaterClip(game, app.scr_hensu[var::kMap], mx, my));
    }
  }
}

// Resetting the count is enough, since top_draw_chr_disp reads no entry beyond it.
void top_draw_chr_init(gameSystem& game) { game.gameLibWork.top_draw_cnt = 0; }

void top_draw_chr_req(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                      int kage, int img_mode) {
  auto& app = game.gameLibWork;
  // The arrays hold two entries; a third request is dropped without notice.
  if (app.top_draw_cnt >= std::ssize(app.top_draw_idx)) return;
  const int i = app.top_draw_cnt++;
  app.top_draw_idx[i] = idx;
  app.top_draw_x[i] = x;
  app.top_draw_y[i] = y;
  app.top_draw_pat[i] = pat;
  app.top_draw_alpha[i] = alpha;
  app.top_draw_rgb_alpha[i] = rgb_alpha;
  app.top_draw_kage[i] = kage;
  // Kept with the entry because `trans_mode` may have changed by the time the queue is drawn.
  app.top_draw_mode[i] = app.trans_mode;
  app.top_draw_img_mode[i] = img_mode;
}

void top_draw_chr_disp(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kCellMode = 2;
  for (int i = 0; i < app.top_draw_cnt; ++i) {
    const int x = app.top_draw_x[i], y = app.top_draw_y[i], pat = app.top_draw_pat[i];
    const int alpha = app.top_draw_alpha[i], brightness = app.top_draw_rgb_alpha[i],
              shadow = app.top_draw_kage[i];
    app.trans_mode = app.top_draw_mode[i];
    // Modes 0 and 2 mean a cell; any other bit means a pattern.
    if (app.top_draw_img_mode[i] & ~kCellMode) {
      draw_ptn_sub2(game, pat, x, y, 100, 100, 0, alpha, brightness);
    } else if (alpha == 100 && brightness == 100) {
      draw_chr(game, app.top_draw_idx[i], x, y, pat, shadow, shadow, 1, 1, 0);
    } else {
      draw_chr_alpha(game, app.top_draw_idx[i], x, y, pat, alpha, brightness, 1, 1, shadow, 0, 0);
    }
  }
  // The mode ends at 0, not at its value before the call. The entries stay queued, so
  // top_draw_chr_init has to run before the next batch or they are drawn again.
  app.trans_mode = 0;
}

void draw_chr_cut(gameSystem& game, int idx, int x, int y, int sx, int sy, int sizX, int sizY,
                  int ofsx, int ofsy, int pri, int /*alpha*/, int zoom) {
  auto& app = game.gameLibWork;
  x -= ofsx;
  y -= ofsy;
  // The right and bottom edges shorten the size here; `clip_x` and `clip_y` are what the left and
  // top edges cut away.
  sizX = std::min(sizX, app.scr_put_dot_size_x - x);
  sizY = std::min(sizY, app.draw_chr_line - y);
  const int clip_x = std::max(-x, 0), clip_y = std::max(-y, 0);
  // Sizes are doubled, so fewer than 2 would halve to an empty cut.
  if (zoom < 1 || sizX - clip_x < 2 || sizY - clip_y < 2) return;
  x += clip_x;
  y += clip_y;
  // Moves the shrunk cut to the middle and down to its foot: an unclipped 96 by 96 cut at zoom 50
  // shifts 24 right and 48 down.
  if (zoom < 100) {
    x += sizX / 2 - (sizX / 2 - clip_x) * zoom / 100;
    y += sizY - zoom * (sizY - clip_y) / 100;
  }
  // The source is halved back to sheet pixels and the scale doubled to match, so zoom 100 asks for
  // 200 percent.
  SprReq(game, game.shared_data.all_img[idx], app.scr_ofs_x + x, app.scr_ofs_y + y,
         (sx + clip_x) / 2, (sy + clip_y) / 2, (sizX - clip_x) / 2, (sizY - clip_y) / 2, 0, 0,
         2 * zoom, 2 * zoom, 0, pri, 0);
}

void draw_chr_sub(gameSystem& game, int idx, int x, int y, int pat, int pri, int alpha, int zoom) {
  auto& app = game.gameLibWork;
  const auto cell = CellOfSheet(pat);
  if (!cell) return;
  // The cell's anchor is not applied, so x and y give its top left corner.
  draw_chr_cut(game, idx, x, y, cell->x + app.chr_disp_off_x, cell->y + app.chr_disp_off_y,
               cell->width, cell->height, 0, 0, pri, alpha, zoom);
}

void draw_chr(gameSystem& game, int idx, int x, int y, int pat, int pri) {
  draw_chr_sub(game, idx, x, y, pat, pri, 100, 100);
}

void draw_chr_tbl(gameSystem& game, int idx, int x, int y, std::span<const int16_t, 6> tbl) {
  draw_chr_trans(game, idx, x, y, tbl, 0, 100);
}

// The row has the same order as SheetCell. No scroll offset is added and no view test made, so the
// caller gives a position on the screen.
void draw_chr_trans(gameSystem& game, int idx, int x, int y, std::span<const int16_t, 6> tbl,
                    int flg, int alpha) {
  auto& app = game.gameLibWork;
  constexpr int kMirror = 8;
  if (app.img_type_tbl[idx] != 1) return;
  // The whole value is compared, not a bit: 9 would not mirror.
  game.shared_data.sprite_hanten_flg = flg == kMirror;
  IdrawImageNumCut(game, idx, x - tbl[4], y - tbl[5], tbl[0], tbl[1], tbl[2], tbl[3], 1, 1,
                   alpha / 100.f);
  game.shared_data.sprite_hanten_flg = 0;
}

}  // namespace cathedrion
