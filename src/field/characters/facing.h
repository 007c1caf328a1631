#pragma once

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

}  // namespace cathedrion::facing
