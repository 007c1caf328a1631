#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct BattlerState {
  std::array<int16_t, 12> btl_chr_pos{};
  std::array<int16_t, 12> btl_chr_pos_keep{};
  std::array<int16_t, 12> btl_chr_area{};
  std::array<int16_t, 12> btl_chr_death_area{};
  std::array<int8_t, 6> auto_brain_hosei_chk{};
  std::array<std::array<int8_t, 14>, 6> job_brain_tbl{};
  std::array<int8_t, 6> sort_chr_tbl{};
  std::array<int8_t, 6> sort_emy_tbl{};
  std::array<int8_t, 6> btl_now_wep_img_idx{};
  std::array<int16_t, 6> btl_emy_lv{};
  std::array<int32_t, 21> monster_dat_tbl_uni{};
  std::array<int16_t, 6> now_monster_group_tbl{};
  std::array<std::array<int16_t, 3>, 6> now_monster_group_keep_tbl{};
  std::array<int32_t, 8> ret_btl_pha{};
  std::array<int16_t, 6> btl_emy_no{};
  std::array<int16_t, 6> takara_spd{};
  std::array<std::array<int16_t, 9>, 6> takara_item_idx{};
  std::array<std::array<int16_t, 9>, 6> takara_item_idx_kp{};
  std::array<bool, 6> takara_non_kara_flg{};
  std::array<std::array<bool, 3>, 6> takara_non_kara_flg_kp{};
  std::array<std::array<int32_t, 3>, 12> kp_btl_chr_flg3{};
  std::array<int16_t, 36> takara_get_item_idx{};
  std::array<int16_t, 6> mon_set_area_tbl{};
  std::array<std::array<int16_t, 3>, 6> kp_mon_set_area_tbl{};
  std::array<std::array<std::array<int8_t, 3>, 9>, 2000> btl_dam_moji{};
  std::array<int8_t, 6> btl_emy_atk_tag{};
  std::array<bool, 12> buki_kouka_chk_flg{};
  std::array<int32_t, 12> btl_chr_hp_keep{};
  std::array<int32_t, 12> btl_chr_hp{};
  std::array<int32_t, 12> btl_chr_sp{};
  std::array<int32_t, 12> btl_chr_sp_max{};
  std::array<int32_t, 12> btl_chr_sp_write{};
  std::array<int32_t, 12> btl_chr_bp_write{};
  std::array<int64_t, 12> dam_keep_tbl{};
  std::array<int16_t, 12> btl_chr_atk2{};
  std::array<int16_t, 12> btl_chr_watk{};
  std::array<int16_t, 12> btl_chr_mnd{};
  std::array<int16_t, 12> btl_chr_mnd2{};
  std::array<int16_t, 12> btl_chr_mnd3{};
  std::array<int16_t, 12> btl_chr_mdef{};
  std::array<int16_t, 12> btl_chr_mdef2{};
  std::array<int16_t, 12> btl_chr_mdef3{};
  std::array<int16_t, 12> btl_chr_agl3{};
  std::array<int16_t, 12> paraDownSum{};
  std::array<int16_t, 12> btl_chr_size{};
  std::array<int16_t, 12> btl_hitogata_idx{};
  std::array<int16_t, 12> btl_chr_img_no{};
  std::array<int16_t, 12> btl_chr_col_no{};
  std::array<int16_t, 12> btl_chr_add_def2{};
  std::array<int16_t, 12> btl_chr_atk_keep{};
  std::array<int16_t, 12> btl_chr_def_keep{};
  std::array<int16_t, 12> btl_chr_mnd_keep{};
  std::array<int16_t, 12> btl_chr_mdef_keep{};
  std::array<int16_t, 12> btl_chr_agl_keep{};
  std::array<int16_t, 12> btl_chr_width{};
  std::array<int16_t, 12> btl_chr_height{};
  std::array<int16_t, 12> btl_chr_pos_ofs_x{};
  std::array<int16_t, 12> btl_chr_pos_ofs_y{};
  std::array<std::array<float, 3>, 12> btl_chr_col{};
  std::array<int16_t, 12> btl_chr_lv{};
  std::array<int8_t, 6> btlKillEmyValue{};
  std::array<int8_t, 6> btl_emy_zoku{};
  std::array<int8_t, 6> btl_emy_syuzoku{};
  std::array<int16_t, 12> over_kill_num{};
  std::array<int8_t, 12> renkei_atk_chr_idx{};
  std::array<int16_t, 12> renkei_wait{};
  std::array<std::array<bool, 6>, 12> renkei_atk_hit_flg{};
  std::array<int16_t, 12> kabau_wait_st{};
  std::array<int16_t, 12> kabau_wait_add{};
  std::array<int16_t, 12> btl_master_idx{};
  std::array<std::array<int16_t, 5>, 6> btl_emy_skill{};
  std::array<int16_t, 6> btl_emy_have_skill_max{};
  std::array<std::u16string, 6> btl_emy_name{};
  std::array<int64_t, 12> btl_chr_one_turn_damage{};
  std::array<bool, 12> btl_kaihi_flg{};
  std::array<bool, 12> btl_bkaihi_flg{};
  std::array<int16_t, 6> btl_emy_thk{};
  std::array<int16_t, 12> breakSkillKeepTbl{};
  std::array<int16_t, 12> breakSkillKeepTarget{};
  std::array<std::array<bool, 3>, 6> kp_kachin_emy_flg{};
  std::array<std::array<bool, 3>, 6> kp_idaten_emy_flg{};
  std::array<std::array<bool, 3>, 6> kp_big_emy_flg{};
  std::array<bool, 6> kibako_open_chr_flg{};
  std::array<int8_t, 6> area_emy_idx_tbl{};
  std::array<int32_t, 3> AvengeParUp{};
  std::array<uint8_t, 12> useSkillTypeTbl{};
  std::array<std::u16string, 5> useSkillTabName{};
};

}  // namespace cathedrion
