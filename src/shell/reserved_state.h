/*
 * Groups fixed-size work arrays into one plain struct that has no methods and keeps no rule
 * between its members. The empty braces matter: they start the numeric elements at 0, where a
 * std::array without them could hold indeterminate values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace cathedrion {

// Work arrays that the record carries and that no rule reads.
struct ReservedState {
  std::array<std::array<int16_t, 3>, 20> reqPassiveMsg{};
  std::array<std::array<uint8_t, 2>, 150> customSlotLv{};
  std::array<int16_t, 1749> bh_item_list{};
  std::array<std::array<int16_t, 2>, 12> ply_pos_buf{};
  std::array<int16_t, 6> ply_sub_jmp_pos{};
  std::array<int8_t, 229> gchr_atk_cnt{};
  std::array<int8_t, 229> gchr_dam_sub{};
  std::array<int8_t, 229> gchr_dam_atb{};
  std::array<int8_t, 229> mst_nxt_stp{};
  std::array<int8_t, 229> mst_mov_tim{};
  std::array<int16_t, 229> gchr_str{};
  std::array<int16_t, 229> gchr_def{};
  std::array<int16_t, 229> gchr_change{};
  std::array<int16_t, 229> gchr_wait_cnt{};
  std::array<int16_t, 229> mst_mov_par1{};
  std::array<int16_t, 229> mst_mov_par2{};
  std::array<int32_t, 2> ply_fmov_spd_x{};
  std::array<int32_t, 2> ply_fmov_spd_y{};
  std::array<int64_t, 2> suberi_key{};
  std::array<int64_t, 2> chr_ptn_lock{};
  std::array<int16_t, 229> gchr_stat_idx{};
  std::array<int8_t, 229> gchr_think_dat{};
  std::array<int32_t, 10> lift_chr_num{};
  std::array<int32_t, 10> lift_chr_flg{};
  std::array<int16_t, 8> gchr_up_disp_img{};
  std::array<int16_t, 8> gchr_up_disp_pat{};
  std::array<int16_t, 8> gchr_up_disp_x{};
  std::array<int16_t, 8> gchr_up_disp_y{};
  std::array<int16_t, 8> gchr_up_disp_pri{};
  std::array<int16_t, 8> gchr_up_disp_alp{};
  std::array<int16_t, 8> gchr_up_disp_zom{};
  // Unlike the arrays above, these twelve vectors start empty, so one must be given a size before
  // it is indexed. They own heap memory, which means the struct has to be copied by assignment and
  // not byte by byte.
  std::array<std::vector<int16_t>, 12> bk_ply_pos_buf{};
};

}  // namespace cathedrion
