/*
 * Turns the kind of each map tile into a walk code, so that a test need only compare a code with
 * the boundaries in `atrWlk`. One pass numbers the tiles kind by kind and records each range's
 * start, boundary and count. Two later passes give boundaries to kinds that have no tiles, reading
 * 0 as missing, so they rely on the numbering being complete.
 */
#include "field/map/walk_codes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The order in which kinds get their codes: first what can be walked on, last what only decorates.
constexpr std::array kKindOrder = {23, 0,  2,  21, 3,  4,  5,  6,  7,  1,  20, 22, 8,  9, 10,
                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 33};
constexpr int kNoBoundary = kAttributeLimit - 1;
constexpr int kShapesOfAKind = 4;

void NumberKinds(GameLib& app, std::span<const int8_t> kinds) {
  int code = 0;
  for (const int kind : kKindOrder) {
    const int first = code;
    app.atrWlkSta[kind] = first;
    for (int tile = 0; tile < app.chgWlkCnt; ++tile) {
      const int value = static_cast<uint8_t>(kinds[tile]);
      if (value != kind && value != kind + tile_kind::kVariant) continue;
      // While there is no blocked boundary, the first counter tile lends its own code; later
      // counter tiles then find it set.
      if (kind == tile_kind::kCounter && code >= 1 && app.atrWlk[tile_kind::kBlocked] == 0) {
        app.atrWlk[tile_kind::kBlocked] = code;
      }
      app.chgWlk[tile] = code++ | (value == kind ? 0 : cell_bit::kVariant);
    }
    if (kind == tile_kind::kFloor) ++code;  // so that there is always a code that is free

    app.atrWlkCnt[kind] = code - first;
    if (code > first) {
      const bool ends_past_last = kind == tile_kind::kFloor || kind == tile_kind::kStairs;
      // Three floor tiles numbered from 0 take codes 0 to 2, code 3 stays free, and count and
      // boundary are both 4. Most kinds have their last code as boundary instead.
      app.atrWlk[kind] = ends_past_last ? code : code - 1;
      if (kind == tile_kind::kStairs) app.atrWlkStiStart = first;
    } else if (kind == tile_kind::kWall) {
      // With no walls the next code to be given stands in, so that the hedge's fallback of wall
      // plus 1 has a base.
      app.atrWlk[kind] = code;
    }
  }
}

void BoundMissingGround(GameLib& app) {
  using namespace tile_kind;
  auto& end = app.atrWlk;
  const auto& count = app.atrWlkCnt;
  if (end[kShallows] == 0) {
    // Sea codes 10 to 12 give 12 - 3 = 9, just below the sea. Without sea this is 0, and the last
    // ledge is tried next.
    end[kShallows] = end[kSea] - count[kSea];
    if (end[kShallows] <= 0) end[kShallows] = end[kLastLedge];
    if (end[kShallows] == 0) end[kShallows] = kNoBoundary;
  }
  if (end[kCounter] == 0) end[kCounter] = end[kLastLedge] != 0 ? end[kLastLedge] : end[kShallows];
  if (end[kBlocked] == 0)
    end[kBlocked] = end[kCounter] != kNoBoundary ? end[kCounter] : end[kFloor];
  if (count[kSea] >= 1 && count[kBlocked] == 0) {
    if (end[kBlocked] > end[kSea]) end[kBlocked] = end[kFloor];
    if (count[kShallows] == 0 && end[kShallows] > end[kFloor]) end[kShallows] = end[kFloor];
  }
  if (end[kFloor2] == 0) end[kFloor2] = end[kBlocked];
}

void BoundMissingShapes(GameLib& app) {
  using namespace tile_kind;
  auto& end = app.atrWlk;
  const auto corners = std::span(end).subspan(kCorner, kShapesOfAKind);
  if (corners.front() > corners.back()) {
    // Ends of 40, 42, 0, 0 become 40, 42, 42, 42, which leaves the missing shapes with empty
    // ranges.
    const int16_t highest = std::ranges::max(corners);
    std::ranges::replace(corners, int16_t{0}, highest);
  }
  if (end[kHedge] == 0) end[kHedge] = end[kWall] + 1;
  for (int kind = kHedge + 1; kind <= kLastShape; ++kind) {
    if (end[kind] == 0) end[kind] = end[kind - 1];
  }
}

int CountShapeCodes(const GameLib& app, int first_kind) {
  int codes = 0;
  for (int shape = 0; shape < kShapesOfAKind; ++shape) codes += app.atrWlkCnt[first_kind + shape];
  return codes;
}

}  // namespace

void AssignWalkCodes(GameLib& app, std::span<const int8_t> kinds) {
  app.atrWlk = app.atrWlkCnt = app.atrWlkSta = {};
  app.chgWlk.fill(-1);
  app.chgWlkCnt = std::min<int>(kinds.size(), kAttributeLimit);
  for (int tile = 0; tile < app.chgWlkCnt; ++tile)
    app.chgWlk[tile] = static_cast<uint8_t>(kinds[tile]);

  NumberKinds(app, kinds);
  BoundMissingGround(app);
  BoundMissingShapes(app);
  app.atrCnt_hedge_hit = CountShapeCodes(app, tile_kind::kHedge);
  app.atrCnt_L_hit = CountShapeCodes(app, tile_kind::kCorner);
  app.atrCnt_blk_hit = CountShapeCodes(app, tile_kind::kPost);
}

}  // namespace cathedrion
