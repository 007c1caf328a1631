#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

// The order in which the points of the world map are gone through; a negative entry is skipped.
inline constexpr std::array<int32_t, 24> mini_map_draw_narabi_tbl = {
    -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 1, 1, 1};

}  // namespace cathedrion
