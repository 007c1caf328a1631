#pragma once

#include <span>

#include "engine/base/math.h"

namespace cathedrion {

struct gameSystem;

// A line `h` pixels thick.
void drawLine(gameSystem& game, float x0, float y0, float x1, float y1, engine::Color col,
              float h = 1, int flg = 0);
// Thin lines in the current colour: between points, rightwards and downwards.
void drawLine(gameSystem& game, int x0, int y0, int x1, int y1);
void _drawLine(gameSystem& game, int sx, int sy, int ex, int ey);
void drawLineWidth(gameSystem& game, int x, int y, int w);
void drawLineHeight(gameSystem& game, int x, int y, int h);
// A thin line in `color`, which becomes the current colour.
void drawLinePoly(gameSystem& game, int x, int y, int x2, int y2, int z, int color, int flg);

// Outlines, in `col` or the current colour.
void drawRect(gameSystem& game, float x, float y, float w, float h, engine::Color col);
void drawRect(gameSystem& game, float x, float y, float w, float h);
void _drawRect(gameSystem& game, int x, int y, int sx, int sy);
void drawTriangle(gameSystem& game, float x0, float y0, float x1, float y1, float x2, float y2,
                  int flg, engine::Color col);

// Polygons with a colour at each corner. They are not clipped.
void fillTriangle(gameSystem& game, float x0, float y0, float x1, float y1, float x2, float y2,
                  int flg, engine::Color col0, engine::Color col1, engine::Color col2);
void fillSquare(gameSystem& game, float x, float y, float x2, float y2, float x3, float y3,
                float x4, float y4, int flg, engine::Color col0, engine::Color col1,
                engine::Color col2, engine::Color col3);
// With 0xRRGGBB colours at `alpha` percent.
void drawSquare_col(gameSystem& game, int x, int y, int x2, int y2, int x3, int y3, int x4, int y4,
                    int col, int col2, int col3, int col4, int alpha);
// A triangle of one colour, blended by a Def::SPR_BLEND_* mode.
void drawTriangle_col(gameSystem& game, std::span<const float, 6> point, int point_cnt, int deg,
                      std::span<const int> col, int col_cnt, int blend_mode);
void fillTrianglePoly(gameSystem& game, float x1, float y1, float x2, float y2, float x3, float y3,
                      int z, int color, int flg);

// An arc, clockwise from the right, in `color`, which becomes the current colour.
void drawCirclePoly(gameSystem& game, int rx, int ry, int cen_x, int cen_y, int z, int color,
                    int fast_angle, int angle_max, int flg);
// A sector, clockwise from the top, shaded from `col` to `col2`.
void fillCirclePoly2(gameSystem& game, int rx, int ry, float cen_x, float cen_y, int z, int col,
                     int col2, float fast_angle, float angle_max, int flg);

// Of whole degrees, times 65536.
int sin_get(int ang);
int cos_get(int ang);

}  // namespace cathedrion
