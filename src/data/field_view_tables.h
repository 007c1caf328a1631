#pragma once

#include "data/table_types.h"

// Tiles that stand in for others, and what drifts over a map.
namespace cathedrion {

// A tile that shows another once hidden floors are revealed.
struct HiddenFloor {
  int16_t tile;
  int16_t replacement;
  int16_t layer;  // 0 the base, 1 the layers under the characters
};

// The hidden floor of each tile set.
inline constexpr ShortTable<HiddenFloor, 7> kakusi_yuka_tbl = {{{{49, 142, 0},
                                                                 {274, 275, 0},
                                                                 {54, 55, 1},
                                                                 {66, 67, 1},
                                                                 {85, 90, 0},
                                                                 {49, 66, 0},
                                                                 {221, 222, 1}}},
                                                               {-1, -1, 0}};

constexpr int kFirstLoopedTile = 500;  // as an outside tile: row 0 of `map_over_loop_ptn_tbl`

// The tile shown beyond the edges of a stop area.
struct OutsideTile {
  int16_t map;
  int16_t area;
  int16_t tile;
};

// The areas that have one.
inline constexpr std::array<OutsideTile, 1> map_over_ptn_tbl = {{{0, 0, kFirstLoopedTile}}};

// Values shown in turn.
template <std::size_t N>
struct TileCycle {
  int16_t frames_per_step;
  std::array<int16_t, N> steps;
};

// Outside tiles that move.
inline constexpr std::array<TileCycle<4>, 1> map_over_loop_ptn_tbl = {{{20, {157, 174, 191, 208}}}};

// Pixel offsets of bobbing tiles.
inline constexpr std::array<TileCycle<12>, 1> moveAnimationTbl = {
    {{10, {-3, -2, -1, 0, 1, 2, 3, 2, 1, 0, -1, -2}}}};

// Where a drifting object starts, and its first pattern.
struct DriftStart {
  int32_t x;
  int32_t pattern;
};

// Eight starts of leaves, then eight of clouds.
inline constexpr auto top_obj_make_tbl = [] {
  std::array<DriftStart, 16> rows{};
  for (int row = 0; row < 16; ++row) rows[row] = {100 * (row % 8 + 1), row < 8 ? 1980 : 1983};
  return rows;
}();

// Pixels in a frame.
struct DriftSpeed {
  float x;
  float y;
};

// The speeds of those rows, repeating.
inline constexpr std::array<DriftSpeed, 4> top_obj_spd_tbl = {
    {{-0.25f, 0.25f}, {-0.25f, 0.5f}, {-0.25f, 0.5f}, {-0.25f, 0.25f}}};

}  // namespace cathedrion
