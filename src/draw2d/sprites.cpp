/*
 * Turns sprite calls into textured four-corner requests. The SprReq family converts percentages,
 * brightness and sprite flags into a placement, a top and a bottom colour and request flags;
 * DrawSprite fills in the source rectangle and the pivot, and drawImage clips the quad, writes it
 * to the slot at req_cnt and raises the count. The variants differ in whether zoom is a percentage
 * or a factor, and in how `flg` is read when the sprite is not opaque.
 */
#include "draw2d/sprites.h"

#include "draw2d/fills.h"
#include "draw2d/materials.h"
#include "draw2d/requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr float kDarkenedBrightness = 0.3f;

// All of a sprite but its colours and flag.
struct SpritePlacement {
  // `source` is in texels, with x = -1 standing for the whole texture; a scale of 1 is natural
  // size and `turn` is in degrees.
  int texture;
  float x, y;
  RectInt source;
  float scale_x, scale_y;
  int turn;
};

void DrawSprite(gameSystem& game, SpritePlacement sprite, engine::Color top, engine::Color bottom,
                int flags) {
  RectInt& source = sprite.source;
  // Must precede the call below, which takes the pivot from the final size. The y, width and
  // height given along with -1 are ignored.
  if (source.x == -1)
    source = {0, 0, tex_getWidth(game, sprite.texture), tex_getHeight(game, sprite.texture)};
  drawImage(game, sprite.texture, sprite.x, sprite.y, source.x, source.y, source.width,
            source.height, sprite.scale_x, sprite.scale_y, sprite.turn, source.width / 2,
            source.height / 2, top, top, bottom, bottom, flags, game.shared_data.sprite_hanten_flg);
}

// Darkening replaces the brightness rather than scaling it, so `brightness` has no effect then.
engine::Color SpriteShade(int brightness, int alpha, bool darkened) {
  const float level = darkened ? kDarkenedBrightness : brightness / 100.f;
  return {level, level, level, alpha / 100.f};
}

// Compares the whole value, not single bits: a flag that is neither additive nor darkened gives 0.
int RequestFlagsOfSprite(int flg) {
  if (flg == sprite_flag::kAdditive) return request_flag::kAdditive;
  return flg == sprite_flag::kDarkened ? flg : 0;
}

// Cuts the source so that the quad at `corner` stays inside the clip rectangle.
void ClipSprite(const gameSystem& game, engine::Vec2& corner, engine::Rect& source,
                engine::Vec2 scale, int hanten) {
  // A mirrored picture shows the right end of its source at the left of the screen, so a cut on
  // one side must be taken from the other end of the source.
  const bool mirrored = hanten != orientation::kUpright && hanten != orientation::kFlipped;
  if (game.clip_x > corner.x) {
    // Screen pixels become texels: with clip_x 100, corner 90 and scale 2, 5 texels go. An upright
    // source starts 5 later; a mirrored one keeps its start and just gets narrower.
    const float cut = (game.clip_x - corner.x) / scale.x;
    source.width -= cut;
    if (!mirrored) source.x += cut;
    corner.x = game.clip_x;
  }
  if (game.clip_y > corner.y) {
    const float cut = (game.clip_y - corner.y) / scale.y;
    source.y += cut;
    source.height -= cut;
    corner.y = game.clip_y;
  }
  const int right = game.clip_x + game.clip_w;
  // Relies on the left cut being done, as it measures from the moved corner with the reduced
  // width.
  if (corner.x + source.width * scale.x > right) {
    const float kept = (right - corner.x) / scale.x;
    if (mirrored) source.x += source.width - kept;
    source.width = kept;
  }
  const int bottom = game.clip_y + game.clip_h;
  if (corner.y + source.height * scale.y > bottom) source.height = (bottom - corner.y) / scale.y;
}

}  // namespace

void drawImage(gameSystem& game, int tno, float x, float y, float u, float v, float w, float h,
               float sx, float sy, float roll, int rcx, int rcy, engine::Color col0,
               engine::Color col1, engine::Color col2, engine::Color col3, int flg, int hanten) {
  // The sign is tested first because `tno` indexes the array. A texture that is not loaded draws
  // nothing.
  if (tno < 0 || !game.isTexLoadSuccess[tno]) return;
  engine::Vec2 corner{x, y};
  engine::Rect source{u, v, w, h};
  // Trimming the source works for a level quad only, so a turned sprite goes through uncut.
  if (roll == 0 && game.clip_enable_flg) {
    ClipSprite(game, corner, source, {sx, sy}, hanten);
    // A sprite wholly outside ends up with a negative size: 32 wide at 50 with clip_x 100 gives
    // -18. The negated test also rejects NaN.
    if (!(source.width > 0 && source.height > 0)) return;
  }
  if (!HasRoomForRequest(game)) return;

  const int request = game.req_cnt;
  const float right = corner.x + source.width * sx;
  const float bottom = corner.y + source.height * sy;
  set_vert(game, game.req_vert[request], corner.x, corner.y, right, corner.y, right, bottom,
           corner.x, bottom);
  // `roll` is clockwise and roll_vert turns the other way, so 90 is passed as 270. The pivot is
  // given in texels from the corner, hence the scaling.
  if (roll != 0) roll_vert(game, game.req_vert[request], 360 - roll, x + rcx * sx, y + rcy * sy);
  set_uv(game, game.req_uv[request], tno, source.x, source.y, source.width, source.height, hanten);
  // Uses the uncut rectangle, so a clipped sprite keeps the sampling limits of the whole picture
  // and its cut edge is not drawn in by half a texel.
  game.req_uv_bounds[request] = SampledBounds(game, tno, u, v, w, h, hanten);
  game.req_tno[request] = tno;
  game.req_col[request] = {col0, col1, col2, col3};
  game.req_vcnt[request] = 4;
  game.req_flg[request] = flg | request_flag::kTextured;
  ++game.req_cnt;
}

void SprReq(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
            int cenx, int ceny, int zoomx, int zoomy, int /*turn*/, int pri, int /*flg*/) {
  // `turn` and `flg` are dropped: these sprites are upright, opaque and at full brightness.
  SprReqSub(game, no, x, y, cutx, cuty, sizex, sizey, cenx, ceny, zoomx, zoomy, 0, pri, 0, 100,
            100);
}

void SprReqSub(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
               int cenx, int ceny, int zoomx, int zoomy, int turn, int pri, int flg, int alpha,
               int rgb_alpha) {
  SprReqSubF(game, no, x, y, cutx, cuty, sizex, sizey, cenx, ceny, zoomx, zoomy, turn, pri, flg,
             alpha, rgb_alpha);
}

void SprReqSubF(gameSystem& game, int no, float x, float y, int cutx, int cuty, int sizex,
                int sizey, int /*cenx*/, int /*ceny*/, float zoomx, float zoomy, int turn,
                int /*pri*/, int flg, int alpha, int rgb_alpha) {
  const engine::Color shade = SpriteShade(rgb_alpha, alpha, flg == sprite_flag::kDarkened);
  // Zoom is a percentage here, so 150 becomes 1.5; SprReqSubZoomF and the RGB variants take the
  // factor itself.
  DrawSprite(game, {no, x, y, {cutx, cuty, sizex, sizey}, zoomx / 100, zoomy / 100, turn}, shade,
             shade, RequestFlagsOfSprite(flg));
}

void SprReqSubZoomF(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex,
                    int sizey, int /*cenx*/, int /*ceny*/, float zoomx, float zoomy, int turn,
                    int /*pri*/, int flg, int alpha, int rgb_alpha) {
  // At alpha 100 `flg` is read as a sprite flag, and its bits above the low byte, such as
  // kSharedMaterial, are kept. At any other alpha it is passed on as request flags, and darkening
  // does not apply.
  const bool opaque = alpha == 100;
  const engine::Color shade =
      SpriteShade(rgb_alpha, alpha, opaque && flg == sprite_flag::kDarkened);
  DrawSprite(game,
             {no,
              static_cast<float>(x),
              static_cast<float>(y),
              {cutx, cuty, sizex, sizey},
              zoomx,
              zoomy,
              turn},
             shade, shade, opaque ? RequestFlagsOfSprite(flg) | (flg & ~0xFF) : flg);
}

void SprReqSubRGB(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
                  int cenx, int ceny, float zoomx, float zoomy, int turn, int pri, int flg,
                  int alpha, int rgb) {
  SprReqSubRGBF(game, no, x, y, cutx, cuty, sizex, sizey, cenx, ceny, zoomx, zoomy, turn, pri, flg,
                alpha, rgb);
}

void SprReqSubRGBF(gameSystem& game, int no, float x, float y, int cutx, int cuty, int sizex,
                   int sizey, int /*cenx*/, int /*ceny*/, float zoomx, float zoomy, int turn,
                   int /*pri*/, int flg, int alpha, int rgb) {
  const engine::Color tint = ColorAtPercent(rgb, alpha);
  // The mask leaves at most the additive bit, so a darkened sprite keeps its tint here.
  DrawSprite(game, {no, x, y, {cutx, cuty, sizex, sizey}, zoomx, zoomy, turn}, tint, tint,
             alpha == 100 ? RequestFlagsOfSprite(flg) & request_flag::kAdditive : flg);
}

void SprReqSubGrad(gameSystem& game, int no, int x, int y, int cutx, int cuty, int sizex, int sizey,
                   int /*cenx*/, int /*ceny*/, int zoomx, int zoomy, int turn, int /*pri*/, int flg,
                   int alpha, int alpha2, int rgb_alpha, int rgb_alpha2) {
  // The top alpha decides for both ends: at 100 `alpha2` is ignored and the bottom is opaque too.
  // When darkened, both ends get the same level and the brightness gradient disappears.
  const bool opaque = alpha == 100;
  const bool darkened = opaque && flg == sprite_flag::kDarkened;
  DrawSprite(game,
             {no,
              static_cast<float>(x),
              static_cast<float>(y),
              {cutx, cuty, sizex, sizey},
              zoomx / 100.f,
              zoomy / 100.f,
              turn},
             SpriteShade(rgb_alpha, alpha, darkened),
             SpriteShade(rgb_alpha2, opaque ? 100 : alpha2, darkened),
             opaque ? RequestFlagsOfSprite(flg) : flg);
}

}  // namespace cathedrion
