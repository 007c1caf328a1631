#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct ServiceState {
  std::array<int32_t, 9> shopCardData{};
  std::array<int16_t, 9> karma_list{};
  std::array<int16_t, 9> karma_chk_list{};
};

}  // namespace cathedrion
