#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct MovementState {
  std::array<int16_t, 2> mov_yuka_x{};
  std::array<int16_t, 2> mov_yuka_y{};
  std::array<int16_t, 2> mov_yuka_chk_chr{};
  std::array<int8_t, 229> gchr_old_move{};
  std::array<int32_t, 5> kakoi_num{};
  std::array<int16_t, 16> kotei_flo_num{};
  std::array<int16_t, 16> kotei_flo_x{};
  std::array<int16_t, 16> kotei_flo_y{};
  std::array<int16_t, 16> kotei_flo_sx{};
  std::array<int16_t, 16> kotei_flo_sy{};
  std::array<int16_t, 229> gchr_dam_acm{};
  std::array<int16_t, 229> gchr_str{};
  std::array<int16_t, 229> gchr_def{};
  std::array<int16_t, 229> gchr_change{};
  std::array<int16_t, 229> gchr_wait_cnt{};
  std::array<int16_t, 229> mst_mov_par1{};
  std::array<int16_t, 229> mst_mov_par2{};
  std::array<int8_t, 229> gchr_rot_cnt{};
  std::array<int32_t, 2> ply_fmov_x{};
  std::array<int32_t, 2> ply_fmov_y{};
  std::array<int32_t, 2> ply_fmov_spd{};
  std::array<int32_t, 2> ply_fmov_spd_x{};
  std::array<int32_t, 2> ply_fmov_spd_y{};
  std::array<int8_t, 2> ply_fmov_muki{};
  std::array<int64_t, 2> suberi_key{};
  std::array<int64_t, 2> chr_ptn_lock{};
  std::array<int16_t, 2> throw_chk_pos{};
  std::array<int16_t, 6> ply_act_mov_pos{};
  std::array<int32_t, 2> oldMapX{};
  std::array<int32_t, 2> oldMapY{};
  int32_t local_map_jmp = 0;   // a warp within the map is under way
  int32_t yuka_dam_ptn = -1;   // the damage floor that hurt last, or -1
  int32_t yuka_dam_posx = -1;  // its cell
  int32_t yuka_dam_posy = -1;
};

}  // namespace cathedrion
