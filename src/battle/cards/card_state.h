#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct CardState {
  std::array<int16_t, 100> btl_ply_bochi_card_power_sub{};
};

}  // namespace cathedrion
