#pragma once

#include <array>

#include "shell/geometry.h"

// The directions in which field characters face and walk.
namespace cathedrion::facing {

constexpr int kRight = 0;
constexpr int kUp = 1;
constexpr int kLeft = 2;
constexpr int kDown = 3;
constexpr int kUpRight = 4;
constexpr int kUpLeft = 5;
constexpr int kDownLeft = 6;
constexpr int kDownRight = 7;
constexpr int kNone = -1;

constexpr bool IsFacing(int code) { return code >= kRight && code <= kDownRight; }
constexpr bool IsDiagonal(int code) { return code >= kUpRight; }

// These take a diagonal for the straight facing four below it.
constexpr int Straight(int code) { return code & 3; }
constexpr bool IsVertical(int code) { return code & 1; }
constexpr int Opposite(int code) { return Straight(code + 2); }

// One pixel that way on each axis; nothing for a code that is no facing.
constexpr Pos2Int Vector(int code) {
  constexpr std::array<Pos2Int, 8> kVectors = {
      {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};
  return IsFacing(code) ? kVectors[code] : Pos2Int{};
}

}  // namespace cathedrion::facing
