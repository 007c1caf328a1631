/*
 * Draws whole images, patterns and map tiles by turning a number into a texture and a source
 * rectangle, which mostly end in one unturned drawImage call. Map tiles are first tested against
 * the visible area, then looked up by row and column in their sheet. Drawing a tile through
 * DrawTileScaled also sets the shared `map_write_texture`, which drawImageNum later reads as its
 * source. The map functions that pass through DrawUnturned are tinted with the shared
 * `mapwritecol`.
 */
#include "draw2d/whole_images.h"

#include "draw2d/image_tables.h"
#include "draw2d/materials.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kMapTileSize = 60;

// Numbers below 200 take a whole texture and the rest a pattern, so 205 is pattern 5. An unknown
// pattern becomes texture -1 with an empty area instead of an error.
PatternSource SourceOfImage(gameSystem& game, int num) {
  if (num < kFirstPatternImage)
    return {num, {0, 0, tex_getWidth(game, num), tex_getHeight(game, num)}};
  return FindPattern(game, num - kFirstPatternImage).value_or(PatternSource{-1, {}});
}

// One tint for all four corners, with no turn and no mirroring.
void DrawUnturned(gameSystem& game, const PatternSource& source, int x, int y, engine::Vec2 scale,
                  engine::Color tint) {
  const auto& [texture, area] = source;
  drawImage(game, texture, x, y, area.x, area.y, area.width, area.height, scale.x, scale.y, 0, 0, 0,
            tint, tint, tint, tint, 0, orientation::kUpright);
}

// `slack` widens the screen on the left, top and bottom.
bool IsTileInView(const gameSystem& game, int idx, RectInt tile, Pos2Int slack) {
  // A negative index means no tile. Touching an edge still counts: with a margin of 100 and no
  // slack, a tile 60 wide is in view at x = -160 but not at -161. The right side is not tested, so
  // a tile beyond it is still drawn.
  return idx >= 0 && tile.x + tile.width >= -game.screen_ofx - slack.x &&
         tile.y + tile.height >= -game.screen_ofy - slack.y &&
         tile.y < game.gameLibWork.scr_put_dot_size_y + slack.y;
}

// A zoomed map shows more than a screen.
Pos2Int ZoomSlack(const gameSystem& game) {
  // Without zoom the screen alone counts; otherwise half a screen is added, so that tiles at the
  // rim are not dropped.
  if (game.layer_zoom[1] == 1 && !game.zoom_normal_flg) return {};
  return {game.screen_width / 2, game.screen_height / 2};
}

// Tiles lie in rows of `map_haba`: with 10 to a row, tile 13 is in column 3 of row 1, at (180, 60)
// before the offset is added.
Pos2Int CornerOfTile(const GameLib& app, int idx, int ofsx, int ofsy) {
  return {ofsx + kMapTileSize * SafeMod(idx, app.map_haba),
          ofsy + kMapTileSize * SafeDiv(idx, app.map_haba)};
}

void DrawTileScaled(gameSystem& game, int idx, RectInt tile, Pos2Int offset, Pos2Int size) {
  auto& shared = game.shared_data;
  const Pos2Int corner = CornerOfTile(game.gameLibWork, idx, offset.x, offset.y);
  // Stays set after the call, so a later drawImageNum takes its cells from the map tiles until
  // something else sets the texture.
  shared.map_write_texture = shared.all_img[image_slot::kMapTiles];
  drawAtPointMapBuff_WriteScale(game, shared.map_write_texture, tile.x, tile.y, corner.x, corner.y,
                                tile.width, tile.height, size.x, size.y, 0);
}

}  // namespace

void _drawImage_f(gameSystem& game, int num, int x, int y, float perx, float pery, float alpha,
                  float rgb_alpha) {
  DrawUnturned(game, SourceOfImage(game, num), x, y, {perx, pery},
               {rgb_alpha, rgb_alpha, rgb_alpha, alpha});
}

void _drawImage(gameSystem& game, int num, int x, int y, int perx, int pery, int alpha,
                int rgb_alpha) {
  _drawImage_f(game, num, x, y, perx / 100.f, pery / 100.f, alpha / 100.f, rgb_alpha / 100.f);
}

// Half the unscaled width is right here because the image is drawn at the default 100 percent.
void _drawImageCenter(gameSystem& game, int num, int x, int y) {
  _drawImage(game, num, x - ptn_getWidth(game, num) / 2, y);
}

int ptn_getWidth(gameSystem& game, int num) { return SourceOfImage(game, num).area.width; }

int ptn_getHeight(gameSystem& game, int num) { return SourceOfImage(game, num).area.height; }

void java__drawImageNum(gameSystem& game, int idx, int x, int y, int color) {
  SprReqSub(game, game.shared_data.all_img[idx], x, y, -1, -1, -1, -1, 0, 0, 100, 100, 0, 0, 0, 100,
            color);
}

void _drawImageNum(gameSystem& game, int idx, int x, int y, int color) {
  java__drawImageNum(game, idx, x, y, color);
}

void drawImageMap(gameSystem& game, int idx, int x, int y, int ofsx, int ofsy, int szx, int szy) {
  const RectInt tile{x, y, szx, szy};
  if (IsTileInView(game, idx, tile, ZoomSlack(game)))
    DrawTileScaled(game, idx, tile, {ofsx, ofsy}, {szx, szy});
}

// Only the drawn size shrinks, not the part read: 60 pixels with a `mini_map_zoom` of 4 come out
// as 15. The view test uses the full size and no slack.
void drawImageMapSml(gameSystem& game, int idx, int x, int y, int ofsx, int ofsy, int szx,
                     int szy) {
  const RectInt tile{x, y, szx, szy};
  const int divisor = game.gameLibWork.mini_map_zoom;
  if (IsTileInView(game, idx, tile, {}))
    DrawTileScaled(game, idx, tile, {ofsx, ofsy}, {SafeDiv(szx, divisor), SafeDiv(szy, divisor)});
}

// Goes through SprReq, so unlike the other tiles it is white rather than tinted with
// `mapwritecol`, and `map_write_texture` is left alone.
void drawImageMapUP(gameSystem& game, int idx, int x, int y, int ofsx, int ofsy, int szx, int szy,
                    int wimg) {
  if (!IsTileInView(game, idx, {x, y, szx, szy}, ZoomSlack(game))) return;
  const Pos2Int corner = CornerOfTile(game.gameLibWork, idx, ofsx, ofsy);
  SprReq(game, game.shared_data.all_img[wimg], x, y, corner.x, corner.y, szx, szy, 0, 0, 100, 100,
         0, 0, 0);
}

void drawAtPointMapBuff_Write(gameSystem& game, int tex_idx, int x, int y, int wx, int wy, int szx,
                              int szy, int /*mode*/) {
  DrawUnturned(game, {tex_idx, {wx, wy, szx, szy}}, x, y, {1, 1}, mapwritecol);
}

void drawAtPointMapBuff_Write_id(gameSystem& game, int tex_idx, int x, int y, int wx, int wy,
                                 int szx, int szy, int mode) {
  drawAtPointMapBuff_Write(game, tex_idx, x, y, wx, wy, szx, szy, mode);
}

void drawAtPointMapBuff_WriteScale(gameSystem& game, int tex_idx, int x, int y, int wx, int wy,
                                   int szx, int szy, int dsx, int dsy, int /*mode*/) {
  // The source size is the divisor of the scale, so an empty source has to leave here. Reading 60
  // pixels to fill 15 gives a scale of 0.25.
  if (szx == 0 || szy == 0) return;
  DrawUnturned(game, {tex_idx, {wx, wy, szx, szy}}, x, y,
               {static_cast<float>(dsx) / szx, static_cast<float>(dsy) / szy}, mapwritecol);
}

void id_drawImageNum(gameSystem& game, int idx, int x, int y) { drawImageNum(game, idx, x, y); }

// Draws from whichever texture was last put in `map_write_texture`. With 16 cells of 32 pixels to
// a row, cell 18 is read from (64, 32). Indices above 255 draw nothing.
void drawImageNum(gameSystem& game, int idx, int x, int y) {
  constexpr int kLastCell = 255;
  if (idx > kLastCell) return;
  const int size = game.gameLibWork.map_cel_size;
  const int columns = game.gameLibWork.map_cel_line_x;
  drawAtPointMapBuff_Write(game, game.shared_data.map_write_texture, x, y,
                           SafeMod(idx, columns) * size, SafeDiv(idx, columns) * size, size, size,
                           0);
}

bool ScreenWidth1386verChk(gameSystem& game) {
  constexpr int kWidestCoveredMargin = 213;
  // `screen_ofx` is the margin on one side; 213 is still covered and 214 is not.
  return game.screen_ofx > kWidestCoveredMargin;
}

}  // namespace cathedrion
