#include "field/movement/shapes.h"

#include <algorithm>

#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// The bands of a cell that shapes are made of, in the order of the four hedges.
enum Band { kTopBand, kLowerBand, kLeftBand, kRightBand };

struct Extent {
  int first, last;
};

bool IsColumn(Band band) { return band >= kLeftBand; }

Extent ExtentOf(gameSystem& game, Band band, Pos2Int cell) {
  const int start = (IsColumn(band) ? cell.x : cell.y) * kCellSize, end = start + kCellSize;
  if (band == kLowerBand) return {start + kHalfCell, end};
  if (band == kRightBand) return {end - 2 * WalkStep(game), end};
  return {start, start + WalkStep(game)};
}

// A corner that has passed a band still drags the rest of its box across it.
bool TouchesBand(gameSystem& game, Band band, int corner, Pos2Int source, Pos2Int destination,
                 Pos2Int cell) {
  const auto [first, last] = ExtentOf(game, band, cell);
  const auto [low, high] =
      IsColumn(band) ? std::minmax(source.x, destination.x) : std::minmax(source.y, destination.y);
  if (high >= first && low <= last) return true;
  const bool far_corner = corner & (IsColumn(band) ? 1 : 2);
  if (band == kTopBand || band == kLeftBand) return far_corner && low - last <= kCellSize;
  return !far_corner && first - low <= kCellSize;
}

// Which of the four kinds from `first_kind` on a code is; -1 for none.
int ShapeOf(gameSystem& game, int code, int first_kind) {
  auto& app = game.gameLibWork;
  for (int shape = 0; shape < 4; ++shape) {
    if (code <= app.atrWlk[first_kind + shape] && app.atrWlkCnt[first_kind + shape] > 0)
      return shape;
  }
  return -1;
}

}  // namespace

int hedge_hit_chk(gameSystem& game, int toti, int point, Pos2Int source, Pos2Int destination,
                  Pos2Int cell) {
  const int shape = ShapeOf(game, toti, tile_kind::kHedge);
  return shape < 0 || TouchesBand(game, static_cast<Band>(shape), point, source, destination, cell)
             ? toti
             : -1;
}

int L_hit_chk(gameSystem& game, int toti, int point, Pos2Int source, Pos2Int destination,
              Pos2Int cell) {
  // Each kind's own range and count pick both arms, so a code of the first kind is top and left
  // even on a map with no codes of the second kind above it.
  const int shape = ShapeOf(game, toti, tile_kind::kCorner);
  const auto touches = [&](Band band) {
    return TouchesBand(game, band, point, source, destination, cell);
  };
  return shape < 0 || touches(shape & 2 ? kLowerBand : kTopBand) ||
                 touches(shape & 1 ? kRightBand : kLeftBand)
             ? toti
             : -1;
}

int blk_hit_chk(gameSystem& game, int toti, Pos2Int top_left, Pos2Int extent, Pos2Int cell) {
  const int shape = ShapeOf(game, toti, tile_kind::kPost);
  if (shape < 0) return toti;
  const Extent across = ExtentOf(game, shape & 1 ? kRightBand : kLeftBand, cell);
  const Extent down = ExtentOf(game, shape & 2 ? kLowerBand : kTopBand, cell);
  const Pos2Int bottom_right = top_left + extent;
  return bottom_right.x >= across.first && top_left.x <= across.last &&
                 bottom_right.y >= down.first && top_left.y <= down.last
             ? toti
             : -1;
}

}  // namespace cathedrion
