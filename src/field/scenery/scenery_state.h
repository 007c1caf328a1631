#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct SceneryState {
  std::array<std::array<int8_t, 2>, 4> map_item_max_keep_tbl{};
  std::array<int8_t, 400> map_top_obj_use{};
  std::array<float, 400> map_top_obj_x{};
  std::array<float, 400> map_top_obj_y{};
  std::array<int32_t, 400> map_top_obj_ptn{};
  std::array<float, 400> map_top_obj_spdx{};
  std::array<float, 400> map_top_obj_spdy{};
  std::array<int32_t, 400> map_top_obj_time{};
  std::array<int16_t, 400> map_top_obj_alpha{};
  std::array<int8_t, 32> tbox_map_idx_tbl{};
  int16_t ply_next_pos_wait = 0;  // frames for which taps start no route
};

}  // namespace cathedrion
