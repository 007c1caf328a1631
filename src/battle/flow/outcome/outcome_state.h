#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct OutcomeState {
  std::array<std::array<int32_t, 2>, 42> getItemEfeArea{};
  std::array<std::array<int16_t, 60>, 6> btl_get_skill{};
  std::array<std::array<int16_t, 60>, 6> btl_get_skill_idx{};
  std::array<std::array<int8_t, 3>, 4> lvup_cnt{};
  std::array<std::array<int8_t, 3>, 4> lvup_ani{};
  std::array<int8_t, 6> get_skill_tbl_idx{};
  std::array<int16_t, 6> keep_chr_narabi{};
  std::array<int8_t, 6> keep_chr_tairetu{};
  std::array<std::array<float, 6>, 6> btl_chr_pos_dat{};
  std::array<uint8_t, 6> btl_chr_role_idx{};
  std::array<bool, 12> nonDeathFlg{};
  std::array<int64_t, 2000> shiled_dam_num_tbl{};
  std::array<int32_t, 6> steal_gold_num{};
};

}  // namespace cathedrion
