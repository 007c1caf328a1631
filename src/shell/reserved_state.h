#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

// Work arrays that the record carries and that no rule reads.
struct ReservedState {
  std::array<std::array<int16_t, 3>, 20> reqPassiveMsg{};
  std::array<std::array<uint8_t, 2>, 150> customSlotLv{};
  std::array<int16_t, 1749> bh_item_list{};
  std::array<std::array<int32_t, 4>, 4> chkID{};
  std::array<int8_t, 4> savVer{};
};

}  // namespace cathedrion
