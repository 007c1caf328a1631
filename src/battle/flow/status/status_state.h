#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct StatusState {
  std::array<int16_t, 12> btl_act_que_tbl{};
  std::array<std::array<int16_t, 4>, 4> main_koudou_data{};
  std::array<int16_t, 42> getItem{};
  std::array<int16_t, 42> getItemEmyLv{};
  std::array<int16_t, 42> getItemRareLv{};
  std::array<int16_t, 42> getItemWepOfs{};
  std::array<int16_t, 42> getItemAmrOfs{};
  std::array<int16_t, 42> getItemKillChrIdx{};
  std::array<int16_t, 42> getWepSetIdx{};
  std::array<int16_t, 42> getAmrSetIdx{};
  std::array<bool, 42> getSlotMaxFlg{};
  std::array<bool, 42> getSlotKyoukaFlg{};
  std::array<bool, 42> getSlotKoukaFlg{};
  std::array<bool, 42> isGetItemEfeLoad{};
  std::array<int32_t, 12> btl_chr_flg{};
  std::array<int32_t, 12> btl_chr_flg2{};
  std::array<int32_t, 12> btl_chr_flg3{};
  std::array<int16_t, 12> btl_chr_add_def{};
  std::array<int16_t, 12> btl_chr_add_mdef{};
  std::array<int16_t, 12> btl_chr_add_str2{};
  std::array<int16_t, 12> btl_chr_add_agl2{};
  std::array<int16_t, 12> btl_chr_add_mdef2{};
  std::array<int16_t, 12> btl_chr_alpha{};
  std::array<std::array<int8_t, 54>, 12> btl_chr_stat_counter{};
  std::array<std::array<int8_t, 54>, 12> btl_stat_chk_start_cnt{};
  std::array<std::array<int8_t, 54>, 12> btl_stat_chk_max_cnt{};
  std::array<std::array<int16_t, 4>, 12> keep_act_order_tbl{};
  std::array<int16_t, 12> btl_act_order_tbl{};
  std::array<bool, 4> turn_stat_up_flg{};
  std::array<int8_t, 6> btl_add_mana{};
  std::array<int16_t, 12> tyoutin_add_str{};
  std::array<int16_t, 12> tyoutin_add_agl{};
  std::array<int32_t, 6> raise_add_mana{};
};

}  // namespace cathedrion
