#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct CardUseState {
  std::array<int16_t, 5> btl_ply_card_move_x{};
  std::array<int16_t, 5> btl_ply_card_move_y{};
  std::array<int16_t, 5> btl_ply_card_move_time{};
  std::array<int32_t, 5> tefuda_select_idx_tbl{};
  std::array<int32_t, 5> tefuda_select_id_tbl{};
  std::array<int32_t, 5> tefuda_card_cost_tbl{};
};

}  // namespace cathedrion
