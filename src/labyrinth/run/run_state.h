#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct RunState {
  std::array<bool, 21> isRarePieceEfeLoad{};
  std::array<std::array<bool, 3>, 8> isMovablePiece{};
  std::array<std::array<bool, 9>, 8> isMovableLine{};
};

}  // namespace cathedrion
