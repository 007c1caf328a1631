#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct InputState {
  std::array<std::u16string, 2> soft_label{};
  std::array<int8_t, 2> menu_return{};
  std::array<int8_t, 2> c_menu_return{};
};

}  // namespace cathedrion
