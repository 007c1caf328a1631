#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct DamageState {
  std::array<std::array<int32_t, 21>, 6> monster_dat_tbl{};
  std::array<int8_t, 2> diesVaule{};
  std::array<int8_t, 12> dam_draw_position{};
  std::array<int32_t, 12> btl_chr_hp_write{};
  std::array<int32_t, 12> btl_chr_hp_max{};
  std::array<int16_t, 12> btl_chr_atk{};
  std::array<int16_t, 12> btl_chr_atk3{};
  std::array<int16_t, 12> btl_chr_def{};
  std::array<int16_t, 12> btl_chr_def2{};
  std::array<int16_t, 12> btl_chr_def3{};
  std::array<int32_t, 12> btl_chr_self_dam{};
  std::array<int32_t, 12> btl_chr_stat{};
  std::array<int16_t, 12> btl_chr_turn{};
  std::array<int16_t, 12> btl_chr_add_str{};
  std::array<int16_t, 12> btl_chr_add_mnd{};
  std::array<int16_t, 12> btl_chr_add_mnd2{};
  std::array<int16_t, 12> btl_chr_shield{};
  std::array<int8_t, 6> btl_ply_zoku{};
  std::array<std::array<bool, 6>, 12> renkei_atk_clr_flg{};
  std::array<int64_t, 2000> req_dam_tbl_num{};
  std::array<std::array<int16_t, 9>, 2000> req_dam_tbl{};
  std::array<int32_t, 3> efe_ofs_pos{};
  std::array<int32_t, 6> BtlEmyNo{};
  std::array<int16_t, 12> kotei_hansya_num{};
  std::array<int16_t, 12> hihou_add_str{};
  std::array<int32_t, 12> okaesiShiledNum{};
};

}  // namespace cathedrion
