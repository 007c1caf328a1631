/*
 * Draws filled rectangles, flat or shaded, and sets the colours that fills and text use. The fill
 * functions are thin adapters that differ in colour source, alpha scale, blend choice and
 * widening; they all end in the four-colour fillRect, which clips the area and passes its corners
 * to fillSquare. Some take the current colour in req_col2, so setColor must come first, while
 * others carry their own colour. Part of the family also reads the blend from
 * shared_data.alpha_mode, which therefore has to be set before the call.
 */
#include "draw2d/fills.h"

#include "draw2d/requests.h"
#include "draw2d/shapes.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

// Cuts one axis of an area; false when nothing is left.
bool ClipSpan(float& start, float& length, int clip_start, int clip_length) {
  // A span that lies wholly before the clip gets a negative length here, which the return value
  // reports as nothing left. With start 10, length 50 and a clip of 20 to 50, this gives start 20
  // and length 40, and the next step cuts the length to 30.
  if (start < clip_start) {
    length -= clip_start - start;
    start = clip_start;
  }
  if (start + length > clip_start + clip_length) length = clip_start + clip_length - start;
  return length > 0;
}

void FillEvenly(gameSystem& game, float x, float y, float w, float h, int flags,
                engine::Color color) {
  fillRect(game, x, y, w, h, flags, color, color, color, color);
}

// A fill of exactly the design area is meant to cover the display.
void FillWidened(gameSystem& game, float x, float y, float w, float h, int flags,
                 engine::Color color) {
  // Only an exact match is widened, and only when the display has a side offset; y and height stay
  // as they are. The result reaches five units past the display on both sides, but it still goes
  // through the clip like other fills.
  if (x == 0 && y == 0 && w == kScreenWidth && h == kScreenHeight && game.screen_ofx != 0) {
    x = -game.screen_ofx - 5;
    w = game.screen_width + 10;
  }
  FillEvenly(game, x, y, w, h, flags, color);
}

int FlagsOfBlend(int blend) { return blend == Def::SPR_BLEND_ADD ? request_flag::kAdditive : 0; }

}  // namespace

void setColor(gameSystem& game, int rgb, int a) { game.req_col2 = engine::ColorFromRgb(rgb, a); }

void setColor(gameSystem& game, int r, int g, int b, int a) {
  // Each channel is cut to its low eight bits, so 256 becomes 0 instead of saturating; 255, 128, 0
  // packs to 0xFF8000.
  setColor(game, (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF), a);
}

void _setColor(gameSystem& game, int col, int a) { setColor(game, col, a); }

void __setColor(gameSystem& game, int col, int a) {
  // Besides setting the drawing colour, this records colour and alpha in shared_data, which the
  // other setters leave alone.
  setColor(game, col, a);
  game.shared_data.now_col = col;
  game.shared_data.now_alpha = a;
}

void setHutiColor(gameSystem& game, int col, int alpha) {
  game.gameLibWork.huti_col = col;
  game.gameLibWork.huti_alpha = alpha;
}

void setShadowColor(gameSystem& game, int col, int alpha) {
  game.gameLibWork.shadow_col = col;
  game.gameLibWork.shadow_alpha = alpha;
}

int ColorChgHexadecimal(engine::Color col) {
  // Fractions are truncated and alpha is dropped: a channel of 0.5 gives 127, not 128.
  return static_cast<int>(col.r * 255) * 0x10000 + static_cast<int>(col.g * 255) * 0x100 +
         static_cast<int>(col.b * 255);
}

engine::Color ColorAtPercent(int rgb, int alpha) {
  engine::Color color = engine::ColorFromRgb(rgb);
  // Alpha is a percentage here, so 50 becomes 0.5; it is not limited to the range.
  color.a = alpha / 100.f;
  return color;
}

bool ClipArea(gameSystem& game, engine::Rect& area) {
  // The area is cut in place. When x leaves nothing, y is not cut at all, so the area is
  // meaningful only after true. With clipping off the result is true even for an empty area.
  return !game.clip_enable_flg || (ClipSpan(area.x, area.width, game.clip_x, game.clip_w) &&
                                   ClipSpan(area.y, area.height, game.clip_y, game.clip_h));
}

void fillRect(gameSystem& game, float x, float y, float w, float h, int flg, engine::Color col0,
              engine::Color col1, engine::Color col2, engine::Color col3) {
  engine::Rect area{x, y, w, h};
  if (!ClipArea(game, area)) return;
  const float right = area.x + area.width;
  const float bottom = area.y + area.height;
  // Corners run clockwise from the top left, and the colours follow the same order. They belong to
  // the corners after the cut, so a gradient runs over its whole range within the part that
  // remains.
  fillSquare(game, area.x, area.y, right, area.y, right, bottom, area.x, bottom, flg, col0, col1,
             col2, col3);
}

void fillRect(gameSystem& game, int x, int y, int w, int h, int flg) {
  fillRectF(game, x, y, w, h, flg);
}

void fillRectF(gameSystem& game, float x, float y, float w, float h, int flg) {
  FillEvenly(game, x, y, w, h, flg, game.req_col2);
}

void __fillRect(gameSystem& game, int x, int y, int w, int h) { fillRectF(game, x, y, w, h); }

void __fillRectF(gameSystem& game, float x, float y, float w, float h) {
  fillRectF(game, x, y, w, h);
}

void fillRect_half(gameSystem& game, int x, int y, int w, int h, int alpha) {
  engine::Color color = game.req_col2;
  color.a = alpha / 100.f;
  FillEvenly(game, x, y, w, h, 0, color);
}

void _fillRect(gameSystem& game, int x, int y, int sx, int sy) { _fillRectF(game, x, y, sx, sy); }

void _fillRectF(gameSystem& game, float x, float y, float sx, float sy) {
  // Unlike fillRectF, this widens a full-screen fill.
  FillWidened(game, x, y, sx, sy, 0, game.req_col2);
}

void fillRectRGB(gameSystem& game, int sx, int sy, int szx, int szy, uint32_t col, int /*pri*/,
                 int /*buff_mode*/) {
  fillRectRGB_F(game, sx, sy, szx, szy, col);
}

void fillRectRGB_F(gameSystem& game, float sx, float sy, int szx, int szy, uint32_t col,
                   int /*pri*/, int /*buff_mode*/) {
  const int flags =
      game.shared_data.alpha_mode == fill_blend::kAdditive ? request_flag::kAdditive : 0;
  // The top byte of the colour is its alpha, so 0x80FF0000 is red at 128 of 255.
  FillWidened(game, sx, sy, szx, szy, flags, engine::ColorFromRgb(col & 0xFFFFFF, col >> 24));
}

void fillRectRgba(gameSystem& game, int x, int y, int /*z*/, int wh, int ht, int color, int alpha) {
  fillRectPolyAlphaF(game, x, y, wh, ht, color, alpha);
}

void fillRectPolyAlpha(gameSystem& game, int x, int y, int szx, int szy, int rgb, int alpha) {
  fillRectPolyAlphaF(game, x, y, szx, szy, rgb, alpha);
}

void fillRectPolyAlphaF(gameSystem& game, float x, float y, int szx, int szy, int rgb, int alpha) {
  // The percentage becomes a byte by integer division, so 50 gives 127 and 100 gives 255.
  fillRectRGB_F(game, x, y, szx, szy, Argb(rgb, alpha * 255 / 100));
}

void drawPoly_alpha(gameSystem& game, int x, int y, int szx, int szy, int col, int alpha) {
  fillRectPolyAlphaF(game, x, y, szx, szy, col, alpha);
}

void fillRect_halfRGB(gameSystem& game, int x, int y, int w, int h, int rgb, int alpha, int blend) {
  fillRect_halfRGB_F(game, x, y, w, h, rgb, alpha, blend);
}

void fillRect_halfRGB_F(gameSystem& game, float x, float y, int w, int h, int rgb, int alpha,
                        int blend) {
  // Alpha goes on unscaled, in the byte range and not as the percentage that fillRect_half takes.
  FillEvenly(game, x, y, w, h, FlagsOfBlend(blend), engine::ColorFromRgb(rgb, alpha));
}

void drawPoly_col(gameSystem& game, int x, int y, int szx, int szy, int /*deg*/,
                  std::span<const int> col, int /*col_cnt*/, int blend_mode) {
  // Only the first colour is used, so the span must hold at least one.
  fillRectPoly(game, x, y, 0, szx, szy, col[0], blend_mode);
}

void fillRectPoly(gameSystem& game, int x, int y, int /*z*/, int wh, int ht, int color, int flg) {
  // The half blend leaves alpha_mode untouched, so it adds when that mode is already additive.
  // Flags other than half and add draw nothing.
  if (flg == Def::SPR_BLEND_HALF) fillRectRGB(game, x, y, wh, ht, Argb(color, 128));
  if (flg != Def::SPR_BLEND_ADD) return;
  game.shared_data.alpha_mode = fill_blend::kAdditive;
  fillRectRGB(game, x, y, wh, ht, Argb(color, 255));
  // The mode ends at normal whatever it was before the call.
  game.shared_data.alpha_mode = fill_blend::kNormal;
}

void fillRectPolyAng(gameSystem& game, int x, int y, int z, int wh, int ht, int color, int flg,
                     int /*ang*/) {
  fillRectPoly(game, x, y, z, wh, ht, color, flg);
}

void fillRectHalf(gameSystem& game, int x, int y, int z, int wh, int ht, int color) {
  // The mode is copied first because an additive fillRectPoly changes it. Modes other than normal
  // and additive draw nothing.
  const int mode = game.shared_data.alpha_mode;
  if (mode == fill_blend::kNormal) fillRectPoly(game, x, y, z, wh, ht, color, Def::SPR_BLEND_HALF);
  if (mode == fill_blend::kAdditive) fillRectPoly(game, x, y, z, wh, ht, color, Def::SPR_BLEND_ADD);
}

void fill_gradation(gameSystem& game, int x, int y, int w, int h, int rgb0, int rgb1, int alpha0,
                    int alpha1, int blend, int vec) {
  const engine::Color start = ColorAtPercent(rgb0, alpha0);
  const engine::Color end = ColorAtPercent(rgb1, alpha1);
  const bool sideways = blend == Def::SPR_BLEND_YOKO || vec != 0;
  // The top left always has the start colour and the bottom right the end colour; the other two
  // corners decide the direction. Sideways gives start, end, end, start, and otherwise start,
  // start, end, end.
  fillRect(game, x, y, w, h, FlagsOfBlend(blend), start, sideways ? end : start, end,
           sideways ? start : end);
}

void fillRectGradationRGB(gameSystem& game, int sx, int sy, int szx, int szy, int rgb0, int rgb1,
                          int alpha0, int alpha1, int vec) {
  int blend = Def::SPR_BLEND_NORMAL;
  // The mode holds one value, so a gradient that is both additive and sideways needs the additive
  // mode with a nonzero vec.
  if (game.shared_data.alpha_mode == fill_blend::kAdditive) blend = Def::SPR_BLEND_ADD;
  if (game.shared_data.alpha_mode == fill_blend::kSideways) blend = Def::SPR_BLEND_YOKO;
  fill_gradation(game, sx, sy, szx, szy, rgb0, rgb1, alpha0, alpha1, blend, vec);
}

}  // namespace cathedrion
