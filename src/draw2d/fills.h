#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math.h"

namespace cathedrion {

struct gameSystem;

// Colours that many screens share, as 0xRRGGBB.
namespace color {
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kYellow = 0xFFFF00;    // what the cursor is on
constexpr int kDisabled = 0x777777;  // what cannot be chosen
}  // namespace color

// Values of `shared_data.alpha_mode`; any other blends normally.
namespace fill_blend {
constexpr int kNormal = 0;
constexpr int kAdditive = 1;
constexpr int kAlpha = 2;     // blends normally too
constexpr int kSideways = 3;  // gradients run from left to right
}  // namespace fill_blend

// 0xAARRGGBB from a colour and an alpha of 0 to 255.
constexpr uint32_t Argb(int rgb, int alpha) {
  return static_cast<uint32_t>(alpha) << 24 | (rgb & 0xFFFFFF);
}

// Set the colour of fills, lines and text; alpha is 0 to 255.
void setColor(gameSystem& game, int rgb, int a = 255);
void setColor(gameSystem& game, int r, int g, int b, int a);
void _setColor(gameSystem& game, int col, int a = 255);
// The same, and remembers it as the colour that styled text returns to.
void __setColor(gameSystem& game, int col, int a = 255);
// The colours of text outlines and shadows.
void setHutiColor(gameSystem& game, int col, int alpha);
void setShadowColor(gameSystem& game, int col, int alpha);
// A colour as 0xRRGGBB.
int ColorChgHexadecimal(engine::Color col);
// The colour 0xRRGGBB at `alpha` percent.
engine::Color ColorAtPercent(int rgb, int alpha);

// Cuts an area to the clip rectangle, if clipping is on; false when nothing is left.
bool ClipArea(gameSystem& game, engine::Rect& area);

// A rectangle with a colour at each corner, clockwise from the top left.
void fillRect(gameSystem& game, float x, float y, float w, float h, int flg, engine::Color col0,
              engine::Color col1, engine::Color col2, engine::Color col3);

// In the current colour.
void fillRect(gameSystem& game, int x, int y, int w, int h, int flg = 0);
void fillRectF(gameSystem& game, float x, float y, float w, float h, int flg = 0);
void __fillRect(gameSystem& game, int x, int y, int w, int h);
void __fillRectF(gameSystem& game, float x, float y, float w, float h);
// At `alpha` percent.
void fillRect_half(gameSystem& game, int x, int y, int w, int h, int alpha);
// These two, like the RGB fills below, widen (0, 0, 1136, 640) to the whole display.
void _fillRect(gameSystem& game, int x, int y, int sx, int sy);
void _fillRectF(gameSystem& game, float x, float y, float sx, float sy);

// In 0xAARRGGBB, blended by `alpha_mode`.
void fillRectRGB(gameSystem& game, int sx, int sy, int szx, int szy, uint32_t col, int pri = 0,
                 int buff_mode = 0);
void fillRectRGB_F(gameSystem& game, float sx, float sy, int szx, int szy, uint32_t col,
                   int pri = 0, int buff_mode = 0);
// The same in 0xRRGGBB at `alpha` percent.
void fillRectRgba(gameSystem& game, int x, int y, int z, int wh, int ht, int color, int alpha);
void fillRectPolyAlpha(gameSystem& game, int x, int y, int szx, int szy, int rgb, int alpha);
void fillRectPolyAlphaF(gameSystem& game, float x, float y, int szx, int szy, int rgb, int alpha);
void drawPoly_alpha(gameSystem& game, int x, int y, int szx, int szy, int col, int alpha);
// At `alpha` of 0 to 255, and added when `blend` is Def::SPR_BLEND_ADD.
void fillRect_halfRGB(gameSystem& game, int x, int y, int w, int h, int rgb, int alpha, int blend);
void fillRect_halfRGB_F(gameSystem& game, float x, float y, int w, int h, int rgb, int alpha,
                        int blend);
// Half transparent for Def::SPR_BLEND_HALF, added for Def::SPR_BLEND_ADD, else not at all.
void drawPoly_col(gameSystem& game, int x, int y, int szx, int szy, int deg,
                  std::span<const int> col, int col_cnt, int blend_mode);
void fillRectPoly(gameSystem& game, int x, int y, int z, int wh, int ht, int color, int flg);
void fillRectPolyAng(gameSystem& game, int x, int y, int z, int wh, int ht, int color, int flg,
                     int ang);
// The same, choosing by `alpha_mode`.
void fillRectHalf(gameSystem& game, int x, int y, int z, int wh, int ht, int color);

// From top to bottom, or with `vec` from left to right; alphas are percent.
void fill_gradation(gameSystem& game, int x, int y, int w, int h, int rgb0, int rgb1, int alpha0,
                    int alpha1, int blend, int vec);
// The same, blended by `alpha_mode`.
void fillRectGradationRGB(gameSystem& game, int sx, int sy, int szx, int szy, int rgb0, int rgb1,
                          int alpha0, int alpha1, int vec);

}  // namespace cathedrion
