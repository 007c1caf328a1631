/*
 * Draws lines, outlines, arcs and filled polygons as requests of three or four corners. The paths
 * meet in fillSquare, which fills the slot at req_cnt and then raises the count; when
 * HasRoomForRequest refuses, the shape is dropped. A line is a level rectangle turned in place
 * afterwards, while arcs and sectors are chains of chords or triangles whose points come from a
 * table of sines in whole degrees.
 */
#include "draw2d/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/startup_tables.h"
#include "draw2d/fills.h"
#include "draw2d/requests.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

constexpr int kSineUnit = 65536;

// Translates the additive blend mode into the request's own bit; other values pass through
// unchanged.
int TriangleFlags(int flg) { return flg == Def::SPR_BLEND_ADD ? request_flag::kAdditive : flg; }

// Relative to the centre.
Pos2Int OnEllipse(int rx, int ry, int angle) {
  // Multiplying first keeps the fraction, but a radius must stay below 32768 for the product to
  // fit an int.
  return {rx * cos_get(angle) / kSineUnit, ry * sin_get(angle) / kSineUnit};
}

int ColorBetween(int from, int to, int step, int steps) {
  // Step 0 gives `from` and the last step exactly `to`. From 0x00 to 0xFF, step 10 of 20 gives 255
  // * 10 / 20 = 127.
  const auto channel = [&](int shift) {
    const int start = from >> shift & 0xFF;
    return (start + step * ((to >> shift & 0xFF) - start) / steps) << shift;
  };
  return channel(16) + channel(8) + channel(0);
}

}  // namespace

void drawLine(gameSystem& game, float x0, float y0, float x1, float y1, engine::Color col, float h,
              int flg) {
  // The rectangle starts half a pixel early, which leaves 0.9 beyond the end; a line of no length
  // is still 1.4 long.
  constexpr float kOverhang = 1.4f;
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  engine::Rect area{x0 - 0.5f, y0 - h / 2, std::sqrt(dx * dx + dy * dy) + kOverhang, h};
  if (!ClipArea(game, area) || !HasRoomForRequest(game)) return;

  // Taken before fillSquare raises req_cnt. The room check above ensures that the request lands in
  // this slot, so the turn below moves this line and not another.
  auto& corners = game.req_vert[game.req_cnt];
  const float right = area.x + area.width;
  const float bottom = area.y + area.height;
  fillSquare(game, area.x, area.y, right, area.y, right, bottom, area.x, bottom, flg, col, col, col,
             col);
  // Screen y grows downwards, so y0 - y1 is positive for a rising line, as roll_vert's
  // counter-clockwise turn needs: (0, 0) to (0, 10) gives -90.
  const auto angle =
      static_cast<float>(std::atan2(static_cast<double>(y0 - y1), dx) * 180 / std::numbers::pi);
  if (angle != 0) roll_vert(game, corners, angle, area.x + 0.5f, area.y + area.height / 2);
}

void drawLine(gameSystem& game, int x0, int y0, int x1, int y1) {
  drawLine(game, x0, y0, x1, y1, game.req_col2);
}

void _drawLine(gameSystem& game, int sx, int sy, int ex, int ey) { drawLine(game, sx, sy, ex, ey); }

void drawLineWidth(gameSystem& game, int x, int y, int w) { drawLine(game, x, y, x + w - 1, y); }

void drawLineHeight(gameSystem& game, int x, int y, int h) { drawLine(game, x, y, x, y + h - 1); }

void drawLinePoly(gameSystem& game, int x, int y, int x2, int y2, int /*z*/, int color,
                  int /*flg*/) {
  // Must come first, since the integer drawLine takes the current colour.
  setColor(game, color);
  drawLine(game, x, y, x2, y2);
}

void drawRect(gameSystem& game, float x, float y, float w, float h, engine::Color col) {
  drawLine(game, x, y, x + w, y, col);
  drawLine(game, x, y + h, x + w, y + h, col);
  drawLine(game, x, y, x, y + h, col);
  drawLine(game, x + w, y, x + w, y + h, col);
}

void drawRect(gameSystem& game, float x, float y, float w, float h) {
  drawRect(game, x, y, w, h, game.req_col2);
}

void _drawRect(gameSystem& game, int x, int y, int sx, int sy) { drawRect(game, x, y, sx, sy); }

void drawTriangle(gameSystem& game, float x0, float y0, float x1, float y1, float x2, float y2,
                  int flg, engine::Color col) {
  drawLine(game, x0, y0, x1, y1, col, 1, TriangleFlags(flg));
  drawLine(game, x1, y1, x2, y2, col, 1, TriangleFlags(flg));
  drawLine(game, x0, y0, x2, y2, col, 1, TriangleFlags(flg));
}

void fillTriangle(gameSystem& game, float x0, float y0, float x1, float y1, float x2, float y2,
                  int flg, engine::Color col0, engine::Color col1, engine::Color col2) {
  // Without this test a full layer would make fillSquare return early, and the corner count of 3
  // would overwrite that of an earlier request.
  if (!HasRoomForRequest(game)) return;
  fillSquare(game, x0, y0, x1, y1, x2, y2, 0, 0, TriangleFlags(flg), col0, col1, col2, {});
  game.req_vcnt[game.req_cnt - 1] = 3;
}

void fillSquare(gameSystem& game, float x, float y, float x2, float y2, float x3, float y3,
                float x4, float y4, int flg, engine::Color col0, engine::Color col1,
                engine::Color col2, engine::Color col3) {
  if (!HasRoomForRequest(game)) return;
  const int request = game.req_cnt;
  set_vert(game, game.req_vert[request], x, y, x2, y2, x3, y3, x4, y4);
  game.req_col[request] = {col0, col1, col2, col3};
  game.req_vcnt[request] = 4;
  game.req_flg[request] = flg;
  ++game.req_cnt;
}

void drawSquare_col(gameSystem& game, int x, int y, int x2, int y2, int x3, int y3, int x4, int y4,
                    int col, int col2, int col3, int col4, int alpha) {
  fillSquare(game, x, y, x2, y2, x3, y3, x4, y4, 0, ColorAtPercent(col, alpha),
             ColorAtPercent(col2, alpha), ColorAtPercent(col3, alpha), ColorAtPercent(col4, alpha));
}

void drawTriangle_col(gameSystem& game, std::span<const float, 6> point, int /*point_cnt*/,
                      int /*deg*/, std::span<const int> col, int /*col_cnt*/, int blend_mode) {
  // The first colour fills the whole triangle, so `col` must not be empty.
  fillTrianglePoly(game, point[0], point[1], point[2], point[3], point[4], point[5], 0, col[0],
                   blend_mode);
}

void fillTrianglePoly(gameSystem& game, float x1, float y1, float x2, float y2, float x3, float y3,
                      int /*z*/, int color, int flg) {
  // Two of the modes become plain opacity with flag 0; additive stays at 100 percent and is passed
  // on as a flag.
  const int alpha = flg == Def::SPR_BLEND_HALF ? 50 : flg == Def::SPR_BLEND_YOKO ? 70 : 100;
  const engine::Color fill = ColorAtPercent(color, alpha);
  fillTriangle(game, x1, y1, x2, y2, x3, y3, flg == Def::SPR_BLEND_ADD ? flg : 0, fill, fill, fill);
}

void drawCirclePoly(gameSystem& game, int rx, int ry, int cen_x, int cen_y, int z, int color,
                    int fast_angle, int angle_max, int flg) {
  constexpr int kChordAngle = 18;
  for (int angle = fast_angle; angle <= angle_max; angle += kChordAngle) {
    const Pos2Int from = OnEllipse(rx, ry, angle);
    const Pos2Int to = OnEllipse(rx, ry, angle + kChordAngle);
    drawLinePoly(game, cen_x + from.x, cen_y + from.y, cen_x + to.x, cen_y + to.y, z, color, flg);
  }
}

void fillCirclePoly2(gameSystem& game, int rx, int ry, float cen_x, float cen_y, int z, int col,
                     int col2, float fast_angle, float angle_max, int flg) {
  constexpr int kShades = 20;
  // Angle 0 of sin_get and cos_get points right, so a quarter turn back puts the start at the top.
  float angle = fast_angle - 90;
  const float end = angle_max - 90;
  if (angle >= end) return;
  const float step = (end - angle) / kShades;
  // A full turn gives 20 slices of 18 degrees. If the steps add up exactly, the pass with shade 20
  // starts at `end` and has no area; if rounding falls short, it closes the gap, and std::min
  // keeps it from passing `end`.
  for (int shade = 0; shade <= kShades && angle <= end; ++shade, angle += step) {
    const Pos2Int from = OnEllipse(rx, ry, static_cast<int>(angle));
    const Pos2Int to = OnEllipse(rx, ry, static_cast<int>(std::min(angle + step, end)));
    fillTrianglePoly(game, cen_x + from.x, cen_y + from.y, cen_x + to.x, cen_y + to.y, cen_x, cen_y,
                     z, ColorBetween(col, col2, shade, kShades), flg);
  }
}

int sin_get(int ang) {
  // In C++ the remainder of a negative number is not positive, hence the added turn: -30 becomes
  // 330.
  const int turned = (ang % 360 + 360) % 360;
  const int within_half = turned % 180;
  // The table is read from 0 to 90 and mirrored for the rest: 150 reads entry 30, and 200 reads
  // entry 20 and is negated.
  const int value = GDAT::sin90_tbl[std::min(within_half, 180 - within_half)];
  return turned < 180 ? value : -value;
}

// Reducing the angle first keeps the subtraction from overflowing.
int cos_get(int ang) { return sin_get(90 - ang % 360); }

}  // namespace cathedrion
