#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct WidgetState {
  std::array<std::u16string, 5> dia_sub_str{};
  std::array<std::u16string, 3> selBuf{};
  std::array<int32_t, 2> zoom_ofs{};
};

}  // namespace cathedrion
