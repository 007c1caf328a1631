#pragma once

#include <array>

#include "shell/vocabulary/save_values.h"

namespace cathedrion {

constexpr int kCellSize = 60;  // the side of a map cell, in pixels
constexpr int kHalfCell = kCellSize / 2;
constexpr int kMapColumnLimit = 300;
constexpr int kMapRowLimit = 230;
constexpr int kNoTile = -1;

// A map and one of its places in one number, as warps and the loaded map keep them.
constexpr int kPlacesOfMap = 4;
constexpr int MapCode(int map, int place = 0) { return map * kPlacesOfMap + place; }

// How many cells it takes to cover a length in pixels.
constexpr int CellsToCover(int pixels) { return (pixels + kCellSize - 1) / kCellSize; }

// One value for each cell of the largest map, addressed [x][y].
template <typename T>
using CellGrid = std::array<std::array<T, kMapRowLimit>, kMapColumnLimit>;

// Attribute kinds of tiles. Each has a range of walk codes, found at its number in `atrWlk`.
namespace tile_kind {
constexpr int kFloor = 0;
constexpr int kBlocked = 1;  // `atrWlk` of it is the lowest code that cannot be walked on
constexpr int kFloor2 = 2;
constexpr int kSea = 3;
constexpr int kSlide = 5;  // above kSea and up to it: slid along, and talked across
constexpr int kLastLedge = 7;
constexpr int kHedge = 8;    // four shapes that block half a cell
constexpr int kCorner = 12;  // four that block three quarters
constexpr int kPost = 16;    // four that block one quarter
constexpr int kLastShape = 19;
constexpr int kCounter = 20;
constexpr int kShallows = 21;
constexpr int kWall = 22;
constexpr int kStairs = 23;
constexpr int kOrnament = 24;  // in an extra layer: the base layer decides
constexpr int kIgnorable = 33;
constexpr int kVariant = 34;  // added to a kind in the attribute file
}  // namespace tile_kind

// Bits of `map_data`.
namespace cell_bit {
constexpr int kCode = 0xFFF;
constexpr int kHeld = 0x2000;     // by a character, for this frame
constexpr int kVariant = 0x4000;  // its kind was given as a variant
}  // namespace cell_bit

}  // namespace cathedrion
