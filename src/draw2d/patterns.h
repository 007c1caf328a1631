#pragma once

#include <optional>

#include "draw2d/sprites.h"
#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// As `alpha_flg`, beside Def::SPR_BLEND_*: draw at `draw_req_alpha`.
constexpr int kBlendRequestedAlpha = 5;

// Values of `trans_mode`: one to three quarter turns clockwise, to which kMirrored may be added.
namespace transform_mode {
constexpr int kNone = 0;
constexpr int kQuarterTurn = 1;
constexpr int kHalfTurn = 2;
constexpr int kThreeQuarterTurn = 3;
constexpr int kMirrored = 4;
}  // namespace transform_mode

// Where a pattern's pixels are.
struct PatternSource {
  int texture;
  RectInt area;
};
// Nothing when there is no such pattern or its sheet is not loaded. A pattern that its sheet lacks
// is counted as a missing asset.
std::optional<PatternSource> FindPattern(gameSystem& game, int ptn);

// A pattern's size at `scale` percent; 0 while its sheet is not loaded.
int get_ptn_width(gameSystem& game, int ptn, int scale = 100);
int get_ptn_height(gameSystem& game, int ptn, int scale = 100);

// Zoom, alpha and brightness are percent throughout.

// These follow `trans_mode` and the blend `alpha_flg`, and clear `sprite_hanten_flg` afterwards.
void draw_ptn_sub(gameSystem& game, int ptn, int x, int y, int scalex, int scaley, int alpha_flg);
void draw_ptn_subF(gameSystem& game, int ptn, float x, float y, int scalex, int scaley,
                   int alpha_flg);
// Tinted with 0xRRGGBB.
void draw_ptn_sub_rgb(gameSystem& game, int ptn, int x, int y, int scalex, int scaley,
                      int alpha_flg, int rgb, int alpha);
void draw_ptn_sub_rgbF(gameSystem& game, int ptn, float x, float y, int scalex, int scaley,
                       int alpha_flg, int rgb, int alpha);
// As it is.
void draw_ptn(gameSystem& game, int ptn, int x, int y);
void draw_ptn2(gameSystem& game, int ptn, int x, int y);
void draw_ptnF(gameSystem& game, int ptn, float x, float y);
// At half its size.
void draw_ptn_half(gameSystem& game, int ptn, int x, int y);
// Centred on `x`.
void draw_ptn_center(gameSystem& game, int ptn, int x, int y);

// These take a sprite_flag and a brightness, and leave `sprite_hanten_flg` as it is.
void draw_ptn_sub2(gameSystem& game, int ptn, int x, int y, int zoomx, int zoomy, int flg,
                   int alpha, int rgb_alpha);
void draw_ptn_sub2F(gameSystem& game, int ptn, float x, float y, float zoomx, float zoomy, int flg,
                    int alpha, int rgb_alpha);
// With the source rectangle moved and resized by the offsets, and turned by `deg`.
void draw_ptn_sub2(gameSystem& game, int ptn, int x, int y, int zoomx, int zoomy, int flg,
                   int alpha, int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg, int pri);
void draw_ptn_sub2F(gameSystem& game, int ptn, float x, float y, float zoomx, float zoomy, int flg,
                    int alpha, int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg, int pri);
// At brightness `rgb`.
void draw_ptn(gameSystem& game, int ptn, int ptn_x, int ptn_y, int scale_x, int scale_y, int rgb);
void draw_ptn2F(gameSystem& game, int ptn, float x, float y, int rgb);
// Centred on `x`.
void draw_ptn_center(gameSystem& game, int ptn, int x, int y, int scalex, int scaley, int alpha,
                     int rgb_alpha);
void draw_ptn_centerF(gameSystem& game, int ptn, float x, float y, int rgb);
// Centred on (x, y), at brightness `col`.
void draw_ptn_center(gameSystem& game, int ptn, int x, int y, int col);

// From a sheet that is kept reduced by `zoom` percent: the pattern's own, or that of slot `img`.
void draw_ptn_zoom(gameSystem& game, int ptn, int x, int y, int zoom);
void draw_ptn_sub(gameSystem& game, int ptn, int x, int y, int img, int zoom);
// What lies within (cx, cy, cwh, cht), measured before zooming.
void draw_ptn_clip(gameSystem& game, int ptn, int x, int y, int zoomx, int zoomy, int flg,
                   int alpha, int rgb_alpha, int cx, int cy, int cwh, int cht);
void draw_ptn_clip(gameSystem& game, int ptn, int x, int y, int cx, int cy, int cwh, int cht,
                   int alpha);
// Pattern `img_idx` at zoom `size`, turned by `ang` and mirrored by `hanten`.
void drawTex3D_old(gameSystem& game, int img_idx, int x, int y, int z, int alpha_flg, int size,
                   int ang, int hanten, int pri);

}  // namespace cathedrion
