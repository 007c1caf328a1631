#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct DrawState {
  std::array<bool, 200> texture_load_flg{};
  std::array<int16_t, 11820> all_ptn{};
  std::array<int16_t, 2955> all_idx{};
  std::array<int8_t, 72> img_type_tbl{};
  std::array<int16_t, 118> image_ptn{};
  std::array<bool, 10> isSysLoad{};
};

}  // namespace cathedrion
