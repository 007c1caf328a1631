/*
 * Decides which map cells reflect, draws reflections cell by cell, and looks up sinking tiles and
 * shadow positions. A reflection is cut to one cell and to the part below that cell's water line,
 * then the matching piece of the source image is drawn flipped and half transparent. Cutting works
 * in map pixels, while the source has two pixels for each of them, so sizes are halved on the way
 * in and doubled on the way out.
 */
#include "field/scenery/water.h"

#include <algorithm>

#include "data/shell_field_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/sprites.h"
#include "field/map/collision.h"
#include "field/map/tile_drawing.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool HasWaterCell(gameSystem& game, int map, int x, int y) {
  return map >= 0 && map < kMapCount && IsCellOnMap(game, x, y);
}

// How much of a reflection lies outside a cell on each side.
struct ReflectionCuts {
  int left, top, right, bottom;
};

// Where the visible piece begins in the source, which is drawn upside down and may be turned.
Pos2Int SourceOffset(const ReflectionCuts& cut, int turns, bool mirrored) {
  // Upside down, the lowest rows on the map come first in the source, so an unturned piece starts
  // cut.bottom rows in. A turn by a quarter to either side swaps the axes.
  switch (turns) {
    case transform_mode::kNone: return {mirrored ? cut.right : cut.left, cut.bottom};
    case transform_mode::kQuarterTurn: return {cut.bottom, cut.right};
    case transform_mode::kHalfTurn: return {mirrored ? cut.right : cut.left, cut.top};
    default: return {mirrored ? cut.bottom : cut.top, cut.left};
  }
}

}  // namespace

bool CheckWaterChip(gameSystem& game, int map, int x, int y) {
  // The range check has to come first, because map and cell index the tables that follow.
  return HasWaterCell(game, map, x, y) &&
         IsListed(map_ref_tbl[map_png_tbl[map]], game.gameLibWork.map_data_put[x][y]) &&
         getMapExData(game, x, y) == kNoTile;
}

int GetWaterClip(gameSystem& game, int map, int x, int y) {
  if (!HasWaterCell(game, map, x, y)) return 0;
  // The pairs are looked up by the tile now shown by the animation, not by the one stored in the
  // map.
  const int tile = AnimatedTile(game, game.gameLibWork.map_data_put[x][y], map_pass::kBase);
  const auto pairs = map_ref_clip_tbl[map_png_tbl[map]];
  // The list is flat: a tile, then its clip. Testing pair + 1 keeps an empty list from being read.
  for (size_t pair = 0; pair + 1 < pairs.size(); pair += 2) {
    if (pairs[pair] == tile) return pairs[pair + 1];
  }
  return 0;
}

void water_ref_draw(gameSystem& game, int num, int x, int y, int px, int py, int sx, float scaleW,
                    float scaleH, int sy, int cellX, int cellY, int clip) {
  // Coordinates from here on count from the corner of the reflection's first cell. Were kCellSize
  // 16, a sprite at 10 with sx 32 would span 10 to 26; cell 0 would keep 10 to 16, cut 10 on the
  // right and draw 12 source pixels.
  const RectInt sprite{x % kCellSize, y % kCellSize, sx / 2, sy / 2};
  const int left = std::max(cellX * kCellSize, sprite.x),
            right = std::min((cellX + 1) * kCellSize, sprite.x + sprite.width);
  const int top = std::max(cellY * kCellSize, sprite.y),
            bottom = std::min((cellY + 1) * kCellSize, sprite.y + sprite.height);
  const int surface = std::max(top, cellY * kCellSize + clip);
  // Nothing is left when the sprite misses the cell or ends above the water line.
  if (left >= right || surface >= bottom) return;
  const ReflectionCuts cut{left - sprite.x, top - sprite.y, sprite.x + sprite.width - right,
                           sprite.y + sprite.height - bottom};
  const Pos2Int offset =
      SourceOffset(cut, game.gameLibWork.trans_mode & 3, game.shared_data.sprite_hanten_flg != 0);
  chara_ref_draw(game, num, x + cut.left, y + surface - sprite.y, px + 2 * offset.x,
                 py + 2 * offset.y, 2 * (right - left), scaleW, scaleH, 2 * (bottom - surface));
}

void chara_ref_draw(gameSystem& game, int num, int x, int y, int px, int py, int w, float scaleW,
                    float scaleH, int h) {
  const auto& app = game.gameLibWork;
  constexpr engine::Color kFaint{1, 1, 1, 0.5f};
  const int texture = game.shared_data.all_img[num];
  if (texture == -1) return;
  const float scale = app.chr_draw_scale_half_flg == 1   ? 0.5f
                      : app.chr_draw_scale_half_flg == 2 ? 0.3f
                                                         : 1.f;
  // Bits 1 and 2 hold the turn and bit 0 the mirroring: trans_mode 3 with the mirror flag at 1
  // gives 6 | 1 = 7, before kFlipped is added.
  const int lie =
      ((app.trans_mode << 1 & 7) | game.shared_data.sprite_hanten_flg) + orientation::kFlipped;
  drawImage(game, texture, x - app.scr_x - game.screen_ofx, y - app.scr_y - game.screen_ofy, px, py,
            w, h, scaleW * scale, scaleH * scale, 0, 0, 0, kFaint, kFaint, kFaint, kFaint, 0, lie);
}

int GetSinkID(int map, int tileID) {
  if (map < 0 || map >= std::ssize(map_sink_tbl)) return -1;
  const auto rows = map_sink_tbl[map];
  const auto found = std::ranges::find(rows, tileID, &SinkingTile::tile);
  return found == rows.end() ? -1 : found - rows.begin();
}

// The point is changed in place, so a second call on the same variables would shift it again.
void GetCharaShadowPos(gameSystem& game, int& x, int& y) {
  x += game.shared_data.sys_2d_ofs_x + 77;
  y += game.shared_data.sys_2d_ofs_y + 166;
}

}  // namespace cathedrion
