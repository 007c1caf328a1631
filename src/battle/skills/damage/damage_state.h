#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct DamageState {
  std::array<int8_t, 2> diesVaule{};
  std::array<int8_t, 12> dam_draw_position{};
  std::array<int32_t, 12> btl_chr_self_dam{};
  std::array<std::array<bool, 6>, 12> renkei_atk_clr_flg{};
  std::array<int64_t, 2000> req_dam_tbl_num{};
  std::array<std::array<int16_t, 9>, 2000> req_dam_tbl{};
  std::array<int32_t, 3> efe_ofs_pos{};
  std::array<int32_t, 6> BtlEmyNo{};
  std::array<int32_t, 12> okaesiShiledNum{};
  std::array<std::array<std::array<int8_t, 3>, 9>, 2000> btl_dam_moji{};
  std::array<int64_t, 2000> shiled_dam_num_tbl{};
  std::array<int64_t, 12> dam_keep_tbl{};
  std::array<int64_t, 12> btl_chr_one_turn_damage{};
  std::array<int16_t, 12> over_kill_num{};
  std::array<bool, 12> buki_kouka_chk_flg{};
  std::array<bool, 12> btl_kaihi_flg{};
  std::array<bool, 12> btl_bkaihi_flg{};
  std::array<int8_t, 12> renkei_atk_chr_idx{};
  std::array<int16_t, 12> renkei_wait{};
  std::array<std::array<bool, 6>, 12> renkei_atk_hit_flg{};
  std::array<int8_t, 6> kabau_dam_draw_wait{};
  std::array<int16_t, 12> kabau_wait_st{};
  std::array<int16_t, 12> kabau_wait_add{};
  std::array<int16_t, 12> breakSkillKeepTbl{};
  std::array<int16_t, 12> breakSkillKeepTarget{};
  std::array<int32_t, 3> AvengeParUp{};
};

}  // namespace cathedrion
