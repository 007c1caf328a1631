#pragma once

#include <cstdint>

namespace cathedrion {

// The design area of the logical screen; wider displays add a margin on each side.
constexpr int kScreenWidth = 1136;
constexpr int kScreenHeight = 640;

// A point in logical pixels.
struct Pos2Int {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Pos2Int&) const = default;
  constexpr Pos2Int operator+(Pos2Int other) const { return {x + other.x, y + other.y}; }
  constexpr Pos2Int operator-(Pos2Int other) const { return {x - other.x, y - other.y}; }
  constexpr Pos2Int operator*(int32_t factor) const { return {x * factor, y * factor}; }
  constexpr Pos2Int operator/(int32_t divisor) const { return {x / divisor, y / divisor}; }
};

// A rectangle in logical pixels.
struct RectInt {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const RectInt&) const = default;
};

}  // namespace cathedrion
