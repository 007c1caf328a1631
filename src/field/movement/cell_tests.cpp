/*
 * Answers questions about the ground at a pixel, in a cell or under a character's box, mostly by
 * comparing codes from `map_data` with the boundaries in `atrWlk`. Those boundaries must have been
 * assigned first, and the range tests depend on the order in which kinds were numbered. hit_chk
 * and hit_chk2 also leave the pixel corner of the cell they looked at in `hitX` and `hitY`.
 */
#include "field/movement/cell_tests.h"

#include <algorithm>
#include <cstdlib>

#include "data/map_tables.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/movement/heights.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// Only whole cells of `distance` count, so a cell and a half looks one cell ahead and half a cell
// looks at the starting one. A diagonal facing also stays on the starting cell.
Pos2Int NoteCellAhead(gameSystem& game, int x, int y, int muki, int distance, int cell_size) {
  auto& app = game.gameLibWork;
  const Pos2Int way = facing::IsDiagonal(muki) ? Pos2Int{} : facing::Vector(muki);
  const Pos2Int cell = Pos2Int{x, y} / cell_size + way * (distance / cell_size);
  app.hitX = cell.x * cell_size;
  app.hitY = cell.y * cell_size;
  return cell;
}

// Off the map this gives the blocked boundary, so callers need no bounds check of their own.
int MapDataAt(gameSystem& game, Pos2Int pixel) {
  auto& app = game.gameLibWork;
  const auto [mx, my] = pixel / kCellSize;
  return IsCellOnMap(game, mx, my) ? app.map_data[mx][my] : app.atrWlk[tile_kind::kBlocked];
}

}  // namespace

// Reads no map data: 0 means only that the cell lies within twice the map's size.
int hit_chk(gameSystem& game, int x, int y, int muki, int chrDis) {
  auto& app = game.gameLibWork;
  const auto [mx, my] = NoteCellAhead(game, x, y, muki, chrDis, kCellSize);
  return mx < 0 || my < 0 || mx >= 2 * app.map_size_x || my >= 2 * app.map_size_y ? kFarOutside : 0;
}

int hit_chk2(gameSystem& game, int x, int y, int muki, int chrDis) {
  auto& app = game.gameLibWork;
  const auto [mx, my] = NoteCellAhead(game, x, y, muki, chrDis, kCellSize);
  return IsCellOnMap(game, mx, my) ? app.map_data[mx][my] & 0xFF : 0xFF;
}

// `hit` holds four pairs of bits, and each facing picks the two pairs on its side and packs them
// into four bits. For 0x31, right gives 1 | 12 = 13, up 3, down 1 and left 0.
int get_muki_atr(int hit, int muki) {
  switch (muki) {
    case facing::kRight: return (hit & 3) | (hit >> 2 & 12);
    case facing::kUp: return hit >> 4 & 15;
    case facing::kLeft: return (hit >> 2 & 3) | (hit >> 4 & 12);
    case facing::kDown: return hit & 15;
    default: return 0;
  }
}

int map_ptn_chk(gameSystem& game, int x, int y, int size_x, int size_y, int ptn, int mode) {
  auto& app = game.gameLibWork;
  for (int column = 0; column < 2 * size_x; column += 2) {
    // Sizes count pairs of cells. A size of 2 by 1 tests columns 0 and 2, with rows 0 and 1 in
    // mode 0 but only row 0 otherwise.
    for (int row = 0; row < 2 * size_y; row += mode == 0 ? 1 : 2) {
      const auto [mx, my] = Pos2Int{x, y} / kCellSize + Pos2Int{column, row};
      if (IsCellOnMap(game, mx, my) && (app.map_data[mx][my] & 0xFF) == ptn) return 1;
    }
  }
  return 0;
}

// Takes cells, not pixels. Answers 2 for a cell of any level, else 1 if it cannot be walked on and
// 0 if it can.
int spc_land_hit_chk(gameSystem& game, int x, int y) {
  if (LevelOfCell(game, x, y) == kAnyLevel) return 2;
  return !IsWalkable(game, map_hit_get(game, 0, x, y, 1));
}

int BaseCodeAt(gameSystem& game, Pos2Int pixel) { return MapDataAt(game, pixel) & cell_bit::kCode; }

// Shallows and sea, from the shallows' boundary on; a map without shallows draws that boundary
// just below its first sea code.
bool IsHoleCode(gameSystem& game, int code) {
  auto& app = game.gameLibWork;
  return code >= app.atrWlk[tile_kind::kShallows] && code <= app.atrWlk[tile_kind::kSea];
}

bool IsSlideCode(gameSystem& game, int code) {
  auto& app = game.gameLibWork;
  return code > app.atrWlk[tile_kind::kSea] && code <= app.atrWlk[tile_kind::kSlide];
}

bool nul_floor_chk(gameSystem& game, int x, int y) {
  return !IsHoleCode(game, BaseCodeAt(game, {x, y}));
}

int map_fal_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kEventKind] == event_kind::kFall || app.ply_ent_flg) return 0;
  const auto hole_at = [&](int depth) {
    return IsHoleCode(game, map_hit_get(game, num, CentreOf(game, num).x / kCellSize,
                                        (app.gchr_y[num] + depth) / kCellSize, 0));
  };
  // Both points must be over a hole: for a box 16 high, those 8 and 12 pixels below its top. One
  // alone does not start a fall.
  return hole_at(app.gchr_atr_size_y[num] / 2) && hole_at(app.gchr_atr_size_y[num] * 3 / 4);
}

int map_floor_chk(gameSystem& game, int num, int x, int y, int vec, int flg) {
  auto& app = game.gameLibWork;
  int slides = 0;
  for (const int corner : GDAT::move_point_tbl2[facing::Straight(vec)]) {
    const int code = BaseCodeAt(game, CornerOf({x, y}, BoxSizeOf(game, num), corner));
    if (code < app.atrWlk[tile_kind::kShallows] || code <= app.atrWlk[tile_kind::kSea] ||
        code > app.atrWlk[tile_kind::kLastLedge])
      continue;
    // Only slide and ledge codes get this far. With `flg` 2 one corner on a ledge is enough; with
    // `flg` 1 all four must be on a slide.
    if (code <= app.atrWlk[tile_kind::kSlide]) {
      ++slides;
    } else if (flg == 2 && (app.atrWlk[tile_kind::kLastLedge] & 0xFF) != 0xFF) {
      return 1;
    }
  }
  return flg == 1 && slides == 4;
}

int mov_srp_chk(gameSystem& game, int num, int spd, int mod) {
  auto& app = game.gameLibWork;
  constexpr int kProbedBits = cell_bit::kHeld | 0xFF;
  const int muki = mod != 0 ? app.gchr_muki[num] : app.gchr_move_muki[num];
  const Pos2Int way = facing::Vector(muki), size = BoxSizeOf(game, num);
  const Pos2Int next = PositionOf(game, num) + way * spd;
  // Mode 0 probes the middle of the box after the step and halves the speed off a slide, rounding
  // down: 3 becomes 1.
  if (mod == 0) {
    const Pos2Int nudge{muki == facing::kUpRight ? 1 : std::min(way.x, 0), std::min(way.y, 0)};
    return IsSlideCode(game, MapDataAt(game, next + size / 2 + nudge) & kProbedBits) ? spd
                                                                                     : spd / 2;
  }

  const bool vertical = facing::IsVertical(muki);
  const Pos2Int edge = vertical ? Pos2Int{size.x / 2, muki == facing::kDown ? size.y - 1 : 0}
                                : Pos2Int{muki == facing::kRight ? size.x - 1 : 0, size.y / 2};
  if ((MapDataAt(game, next + edge) & kProbedBits) <= app.atrWlk[tile_kind::kSea]) return spd;
  // Past the sea's boundary the step is cut to what reaches the cell's edge. Were a cell 16
  // pixels, 5 pixels in would leave 11 to the right or down and 5 to the left or up; on the edge
  // it is 0.
  const int into_cell = std::abs((vertical ? app.gchr_y[num] : app.gchr_x[num]) % kCellSize);
  return muki == facing::kRight || muki == facing::kDown ? (kCellSize - into_cell) % kCellSize
                                                         : into_cell;
}

}  // namespace cathedrion
