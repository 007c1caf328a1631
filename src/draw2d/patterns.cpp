/*
 * Draws numbered patterns, rectangles within loaded sheets, by looking up a texture and an area
 * and handing them to the sprite request functions. Two families share the lookup in FindPattern:
 * draw_ptn_sub and its kin go through PrepareBlended, obey `trans_mode` and clear the mirror flag
 * afterwards, while draw_ptn_sub2 and its kin take flag, alpha and brightness from the caller.
 * Integer versions mostly pass on to float ones, and the shorthands fill in defaults. The
 * reduced-sheet and clipping functions make their requests themselves. A pattern number out of
 * range draws nothing.
 */
#include "draw2d/patterns.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// Has to hold before `all_idx`, `all_ptn` or `unmade_patterns` is indexed with the number.
bool IsPatternNumber(int ptn) { return ptn >= 0 && ptn < kPatternCount; }

// How a pattern that follows `trans_mode` and a blend mode is to be drawn.
struct BlendedPattern {
  // Its texture is -1 when the sheet is not loaded.
  PatternSource source;
  // `turn` is in degrees, `flg` is a sprite_flag and `alpha` is percent.
  int turn, flg, alpha;
};

// Sets the mirror flag if the transform asks for it; the caller clears it after drawing.
std::optional<BlendedPattern> PrepareBlended(gameSystem& game, int ptn, int blend, int alpha) {
  const auto& app = game.gameLibWork;
  // A slot whose image type is not 1 is refused here, before the mirror flag is touched, so a
  // caller that gets nothing has nothing to clear.
  if (!IsPatternNumber(ptn) || app.img_type_tbl[app.all_idx[ptn]] != 1) return std::nullopt;
  // Values outside 0 to 7 count as no transform. Otherwise 4 is the mirror bit and the remainder
  // by 4 counts quarter turns: 6 means mirrored and turned by 180 degrees.
  const int mode = app.trans_mode >= 0 && app.trans_mode < 2 * transform_mode::kMirrored
                       ? app.trans_mode
                       : transform_mode::kNone;
  if (mode & transform_mode::kMirrored) game.shared_data.sprite_hanten_flg = 1;
  // These two modes replace the alpha that the caller passed; with any other it stands.
  if (blend == Def::SPR_BLEND_HALF) alpha = 50;
  if (blend == kBlendRequestedAlpha) alpha = app.draw_req_alpha;
  // An unloaded sheet still gives a result, so the caller runs on to the line that clears the
  // mirror flag.
  return BlendedPattern{FindPattern(game, ptn).value_or(PatternSource{-1, {}}),
                        mode % transform_mode::kMirrored * 90,
                        blend == Def::SPR_BLEND_ADD ? sprite_flag::kAdditive : 0, alpha};
}

}  // namespace

std::optional<PatternSource> FindPattern(gameSystem& game, int ptn) {
  const auto& app = game.gameLibWork;
  if (!IsPatternNumber(ptn)) return std::nullopt;
  // `all_idx` gives the slot of the pattern's sheet, and `all_img` the texture in that slot, or -1
  // while none is loaded.
  const int texture = game.shared_data.all_img[app.all_idx[ptn]];
  if (texture == -1) return std::nullopt;
  // Comes after the texture test, so that a pattern is not counted as missing just because its
  // sheet is not loaded. The area is returned all the same.
  if (app.unmade_patterns[ptn]) engine::NoteMissing(engine::Format("pattern {0}", ptn));
  // Four numbers per pattern: left, top, width and height. Those of pattern 10 start at entry 40.
  const auto row = std::span(app.all_ptn).subspan(4 * ptn, 4);
  return PatternSource{texture, {row[0], row[1], row[2], row[3]}};
}

int get_ptn_width(gameSystem& game, int ptn, int scale) {
  const auto source = FindPattern(game, ptn);
  // Whole-number division drops the fraction: a width of 33 at 50 percent gives 16.
  return source ? scale * source->area.width / 100 : 0;
}

int get_ptn_height(gameSystem& game, int ptn, int scale) {
  const auto source = FindPattern(game, ptn);
  return source ? scale * source->area.height / 100 : 0;
}

void draw_ptn_sub(gameSystem& game, int ptn, int x, int y, int scalex, int scaley, int alpha_flg) {
  draw_ptn_subF(game, ptn, x, y, scalex, scaley, alpha_flg);
}

void draw_ptn_subF(gameSystem& game, int ptn, float x, float y, int scalex, int scaley,
                   int alpha_flg) {
  const auto pattern = PrepareBlended(game, ptn, alpha_flg, 100);
  if (!pattern) return;
  const auto& [texture, area] = pattern->source;
  SprReqSubF(game, texture, x, y, area.x, area.y, area.width, area.height, 0, 0, scalex, scaley,
             pattern->turn, 0, pattern->flg, pattern->alpha, 100);
  // Cleared even if this call did not set it, so that mirroring does not carry over to the next
  // sprite.
  game.shared_data.sprite_hanten_flg = 0;
}

void draw_ptn_sub_rgb(gameSystem& game, int ptn, int x, int y, int scalex, int scaley,
                      int alpha_flg, int rgb, int alpha) {
  draw_ptn_sub_rgbF(game, ptn, x, y, scalex, scaley, alpha_flg, rgb, alpha);
}

void draw_ptn_sub_rgbF(gameSystem& game, int ptn, float x, float y, int scalex, int scaley,
                       int alpha_flg, int rgb, int alpha) {
  const auto pattern = PrepareBlended(game, ptn, alpha_flg, alpha);
  if (!pattern) return;
  const auto& [texture, area] = pattern->source;
  // This request takes its scales as factors, not percent: 150 becomes 1.5.
  SprReqSubRGBF(game, texture, x, y, area.x, area.y, area.width, area.height, 0, 0, scalex / 100.f,
                scaley / 100.f, pattern->turn, 0, pattern->flg, pattern->alpha, rgb);
  game.shared_data.sprite_hanten_flg = 0;
}

void draw_ptn(gameSystem& game, int ptn, int x, int y) { draw_ptnF(game, ptn, x, y); }

void draw_ptn2(gameSystem& game, int ptn, int x, int y) { draw_ptnF(game, ptn, x, y); }

void draw_ptnF(gameSystem& game, int ptn, float x, float y) {
  draw_ptn_subF(game, ptn, x, y, 100, 100, Def::SPR_BLEND_NORMAL);
}

void draw_ptn_half(gameSystem& game, int ptn, int x, int y) {
  // Seven arguments select the blend version; the one with six takes a sheet slot and a zoom.
  draw_ptn_sub(game, ptn, x, y, 50, 50, Def::SPR_BLEND_NORMAL);
}

void draw_ptn_center(gameSystem& game, int ptn, int x, int y) {
  draw_ptnF(game, ptn, x - get_ptn_width(game, ptn) / 2, y);
}

void draw_ptn_sub2(gameSystem& game, int ptn, int x, int y, int zoomx, int zoomy, int flg,
                   int alpha, int rgb_alpha) {
  draw_ptn_sub2F(game, ptn, x, y, zoomx, zoomy, flg, alpha, rgb_alpha);
}

void draw_ptn_sub2F(gameSystem& game, int ptn, float x, float y, float zoomx, float zoomy, int flg,
                    int alpha, int rgb_alpha) {
  draw_ptn_sub2F(game, ptn, x, y, zoomx, zoomy, flg, alpha, rgb_alpha, 0, 0, 0, 0, 0, 0);
}

void draw_ptn_sub2(gameSystem& game, int ptn, int x, int y, int zoomx, int zoomy, int flg,
                   int alpha, int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg, int pri) {
  draw_ptn_sub2F(game, ptn, x, y, zoomx, zoomy, flg, alpha, rgb_alpha, ofx, ofy, ofw, ofh, deg,
                 pri);
}

void draw_ptn_sub2F(gameSystem& game, int ptn, float x, float y, float zoomx, float zoomy, int flg,
                    int alpha, int rgb_alpha, int ofx, int ofy, int ofw, int ofh, int deg,
                    int pri) {
  const auto source = FindPattern(game, ptn);
  if (!source) return;
  const auto& [texture, area] = *source;
  // The offsets act on the source rectangle alone. `ofx` 4 with `ofw` -4 cuts four pixels off the
  // left and keeps the right edge.
  SprReqSubF(game, texture, x, y, area.x + ofx, area.y + ofy, area.width + ofw, area.height + ofh,
             0, 0, zoomx, zoomy, deg, pri, flg, alpha, rgb_alpha);
}

void draw_ptn(gameSystem& game, int ptn, int ptn_x, int ptn_y, int scale_x, int scale_y, int rgb) {
  draw_ptn_sub2(game, ptn, ptn_x, ptn_y, scale_x, scale_y, 0, 100, rgb);
}

void draw_ptn2F(gameSystem& game, int ptn, float x, float y, int rgb) {
  draw_ptn_sub2F(game, ptn, x, y, 100, 100, 0, 100, rgb);
}

void draw_ptn_center(gameSystem& game, int ptn, int x, int y, int scalex, int scaley, int alpha,
                     int rgb_alpha) {
  // Dividing by 200 takes the percent and the halving in one step: at scale 50 a pattern 80 wide
  // moves left by 20, half of its 40 drawn pixels.
  draw_ptn_sub2(game, ptn, x - scalex * get_ptn_width(game, ptn) / 200, y, scalex, scaley, 0, alpha,
                rgb_alpha);
}

void draw_ptn_centerF(gameSystem& game, int ptn, float x, float y, int rgb) {
  draw_ptn2F(game, ptn, x - get_ptn_width(game, ptn) / 2, y, rgb);
}

void draw_ptn_center(gameSystem& game, int ptn, int x, int y, int col) {
  // Shifts `y` here and leaves the shift of `x` to draw_ptn_centerF.
  draw_ptn_centerF(game, ptn, x, y - get_ptn_height(game, ptn) / 2, col);
}

void draw_ptn_zoom(gameSystem& game, int ptn, int x, int y, int zoom) {
  // The number is checked here as well, because `all_idx` is read before the called function can
  // check it.
  if (IsPatternNumber(ptn)) draw_ptn_sub(game, ptn, x, y, game.gameLibWork.all_idx[ptn], zoom);
}

void draw_ptn_sub(gameSystem& game, int ptn, int x, int y, int img, int zoom) {
  const auto& textures = game.shared_data.all_img;
  if (!IsPatternNumber(ptn) || img < 0 || img >= std::ssize(textures)) return;
  const auto reduced = [&](int column) {
    // The table holds full-size numbers, so they are divided to fit the reduced sheet, and the
    // drawing zoom makes up for it: at zoom 200 a width of 64 reads 32 pixels and draws them 64
    // wide.
    return SafeDiv(game.gameLibWork.all_ptn[4 * ptn + column], zoom / 100);
  };
  SprReq(game, textures[img], x, y, reduced(0), reduced(1), reduced(2), reduced(3), 0, 0, zoom,
         zoom, 0, 0, 0);
}

void draw_ptn_clip(gameSystem& game, int ptn, int x, int y, int zoomx, int zoomy, int flg,
                   int alpha, int rgb_alpha, int cx, int cy, int cwh, int cht) {
  const auto source = FindPattern(game, ptn);
  if (!source) return;
  const auto& [texture, area] = *source;
  // Intersects the pattern with the clip area. A pattern 100 wide at `x` 10, clipped to `cx` 30
  // and `cwh` 50, leaves 30 to 80, and its source then starts 20 pixels further right.
  const int left = std::max(x, cx);
  const int top = std::max(y, cy);
  const int width = std::min(x + area.width, cx + cwh) - left;
  const int height = std::min(y + area.height, cy + cht) - top;
  if (width <= 0 || height <= 0) return;
  SprReqSub(game, texture, left, top, area.x + left - x, area.y + top - y, width, height, 0, 0,
            zoomx, zoomy, 0, 0, flg, alpha, rgb_alpha);
}

void draw_ptn_clip(gameSystem& game, int ptn, int x, int y, int cx, int cy, int cwh, int cht,
                   int alpha) {
  draw_ptn_clip(game, ptn, x, y, 100, 100, 0, alpha, 100, cx, cy, cwh, cht);
}

void drawTex3D_old(gameSystem& game, int img_idx, int x, int y, int /*z*/, int alpha_flg, int size,
                   int ang, int hanten, int pri) {
  // Without `hanten` the flag is neither set nor cleared, so one that the caller set stays in
  // force.
  if (hanten) game.shared_data.sprite_hanten_flg = 1;
  draw_ptn_sub2(game, img_idx, x, y, size, size,
                alpha_flg == Def::SPR_BLEND_ADD ? sprite_flag::kAdditive : 0,
                alpha_flg == Def::SPR_BLEND_HALF ? 50 : 100, 100, 0, 0, 0, 0, ang, pri);
  if (hanten) game.shared_data.sprite_hanten_flg = 0;
}

}  // namespace cathedrion
