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
  int16_t ply_next_pos_wait = 0;   // frames for which taps start no route
  int32_t mini_map_alpha = 0;      // opacity of the mini map, 0 to 255
  int32_t mini_map_pos = 0;        // how far it has slid away
  uint8_t mini_map_draw_time = 0;  // frames for which it is forced on
  int8_t mini_map_draw_wait = 0;   // frames for which it stays off
  int16_t ply_next_pos_x = 0;      // where a tap told the player to walk, or -1
  int16_t ply_next_pos_y = 0;
};

}  // namespace cathedrion
