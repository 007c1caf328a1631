#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct EnemyState {
  std::array<std::array<int8_t, 40>, 6> btl_emy_ev_cnt{};
  std::array<std::array<bool, 40>, 6> btl_emy_ev_chk{};
  std::array<int8_t, 6> tag_lock_idx{};
  std::array<std::array<float, 3>, 12> btl_chr_scale_kp{};
  std::array<std::array<int32_t, 4>, 6> btl_emy_act_keep{};
  std::array<int8_t, 6> btl_emy_tag_thk{};
  std::array<int8_t, 6> btl_emy_skl_tbl_no{};
  std::array<int8_t, 6> skill_fore_use_flg{};
  std::array<int8_t, 6> btl_chr_death_turn{};
};

}  // namespace cathedrion
