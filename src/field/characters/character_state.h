#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace cathedrion {

struct CharacterState {
  std::array<int32_t, 32> MoveChr{};
  std::array<int32_t, 32> move_pos_idx{};
  std::array<int32_t, 32> move_pos_cnt{};
  std::array<int32_t, 32> move_lop_flg{};
  std::array<int32_t, 32> move_wait_time{};
  std::array<int16_t, 32> move_chr_spd_mem{};
  std::array<std::array<int16_t, 25>, 32> move_pos_x{};
  std::array<std::array<int16_t, 25>, 32> move_pos_y{};
  std::array<std::array<int16_t, 25>, 32> move_spd{};
  std::array<std::array<int16_t, 25>, 32> move_wait{};
  std::array<std::array<int8_t, 25>, 32> move_muki{};
  std::array<std::array<int8_t, 25>, 32> move_jmp{};
  std::array<std::array<int8_t, 25>, 32> move_muki_cnt{};
  std::array<std::array<int8_t, 25>, 32> move_pyon_cnt{};
  std::array<std::array<int32_t, 25>, 32> move_pyon_wait{};
  std::array<std::array<int32_t, 25>, 32> move_flg_set{};
  std::array<std::array<int32_t, 25>, 32> move_flg_clr{};
  std::array<std::array<int32_t, 25>, 32> move_flg2_set{};
  std::array<std::array<int32_t, 25>, 32> move_flg2_clr{};
  std::array<std::array<int8_t, 25>, 32> move_pyon_rot{};
  std::array<std::array<int8_t, 25>, 32> move_ang{};
  std::array<std::array<int8_t, 25>, 32> move_ang_cnt{};
  std::array<std::array<int8_t, 25>, 32> move_alpha{};
  std::array<std::array<int16_t, 25>, 32> move_alpha_time{};
  std::array<std::array<int8_t, 25>, 32> move_pyon_rot_frame{};
  std::array<std::array<int8_t, 25>, 32> move_draw_ofx{};
  std::array<std::array<int8_t, 25>, 32> move_draw_ofy{};
  std::array<std::array<int8_t, 25>, 32> move_blend_add{};
  std::array<std::array<int8_t, 25>, 32> move_blend_add_cnt{};
  std::array<std::array<int16_t, 25>, 32> move_blend_add_time{};
  std::array<std::array<int32_t, 25>, 32> move_pos_z{};
  std::array<std::array<int32_t, 25>, 32> move_zspd{};
  std::array<int32_t, 32> move_alpha_obj{};
  std::array<int32_t, 32> move_alpha_now{};
  std::array<int32_t, 32> move_alpha_spd{};
  std::array<int8_t, 32> move_blend_add_base{};
  std::array<int32_t, 32> move_blend_add_cnt_max{};
  std::array<int32_t, 32> move_blend_add_cnt_now{};
  std::array<int32_t, 32> move_blend_add_spd{};
  std::array<int16_t, 25> wk_move_pos_x{};
  std::array<int16_t, 25> wk_move_pos_y{};
  std::array<int16_t, 25> wk_move_spd{};
  std::array<int16_t, 25> wk_move_wait{};
  std::array<int8_t, 25> wk_move_muki{};
  std::array<int8_t, 25> wk_move_jmp{};
  std::array<int8_t, 25> wk_gchr_muki_cnt{};
  std::array<int8_t, 25> wk_move_pyon_cnt{};
  std::array<int32_t, 25> wk_move_pyon_wait{};
  std::array<int32_t, 25> wk_move_flg_set{};
  std::array<int32_t, 25> wk_move_flg_clr{};
  std::array<int32_t, 25> wk_move_flg2_set{};
  std::array<int32_t, 25> wk_move_flg2_clr{};
  std::array<int8_t, 25> wk_move_pyon_rot{};
  std::array<std::array<int8_t, 25>, 32> move_pru_cnt{};
  std::array<int8_t, 25> wk_move_pru_cnt{};
  std::array<int8_t, 25> wk_move_ang{};
  std::array<int8_t, 25> wk_move_ang_cnt{};
  std::array<int8_t, 25> wk_move_alpha{};
  std::array<int16_t, 25> wk_move_alpha_time{};
  std::array<int8_t, 25> wk_move_pyon_rot_frame{};
  std::array<int8_t, 25> wk_move_draw_ofx{};
  std::array<int8_t, 25> wk_move_draw_ofy{};
  std::array<int8_t, 25> wk_move_blend_add{};
  std::array<int8_t, 25> wk_move_blend_add_cnt{};
  std::array<int16_t, 25> wk_move_blend_add_time{};
  std::array<int32_t, 25> wk_move_pos_z{};
  std::array<int32_t, 25> wk_move_zspd{};
  std::array<float, 25> wk_gchr_scaleW{};
  std::array<float, 25> wk_gchr_scaleH{};
  std::array<int32_t, 25> wk_gchr_scale_time{};
  std::array<std::array<float, 25>, 32> move_scaleW{};
  std::array<std::array<float, 25>, 32> move_scaleH{};
  std::array<std::array<int32_t, 25>, 32> move_scale_time{};
  std::array<std::array<int8_t, 25>, 32> move_height{};
  std::array<int8_t, 25> wk_move_height{};
  std::array<int16_t, 25> wk_move_kubifuri_cnt{};
  std::array<int16_t, 25> wk_move_kubifuri_wait{};
  std::array<int16_t, 25> wk_move_kubifuri_img{};
  std::array<std::array<int16_t, 25>, 32> move_kubifuri_cnt{};
  std::array<std::array<int16_t, 25>, 32> move_kubifuri_wait{};
  std::array<std::array<int16_t, 25>, 32> move_kubifuri_img{};
  std::array<std::array<std::array<int8_t, 7>, 25>, 32> move_efe_para{};
  std::array<std::array<int8_t, 7>, 25> wk_move_efe_para{};
  std::array<std::array<std::array<int8_t, 2>, 25>, 32> move_snd_para{};
  std::array<std::array<int8_t, 2>, 25> wk_move_snd_para{};
  std::array<std::array<std::array<std::array<int16_t, 2>, 1>, 25>, 32> move_fset_para{};
  std::array<std::array<std::array<int16_t, 2>, 1>, 25> wk_move_fset_para{};
  std::array<std::array<std::array<std::array<int16_t, 2>, 1>, 25>, 32> move_hset_para{};
  std::array<std::array<std::array<int16_t, 2>, 1>, 25> wk_move_hset_para{};
  std::array<std::array<std::array<std::array<int16_t, 2>, 1>, 25>, 32> move_cmd_para{};
  std::array<std::array<std::array<int16_t, 2>, 1>, 25> wk_move_cmd_para{};
  std::array<std::array<int16_t, 25>, 32> move_ptn_num{};
  std::array<int16_t, 25> wk_move_ptn_num{};
  std::array<std::array<int16_t, 25>, 32> move_ptn_spd{};
  std::array<int16_t, 25> wk_move_ptn_spd{};
  std::array<int32_t, 229> gchr_z{};
  std::array<int16_t, 229> gchr_old_x{};
  std::array<int16_t, 229> gchr_old_y{};
  std::array<int32_t, 229> gchr_old_z{};
  std::array<int16_t, 229> gchr_object_x{};
  std::array<int16_t, 229> gchr_object_y{};
  std::array<int32_t, 229> gchr_object_z{};
  std::array<int16_t, 229> gchr_bef_x{};
  std::array<int16_t, 229> gchr_bef_y{};
  std::array<int32_t, 229> gchr_bef_z{};
  std::array<int16_t, 229> gchr_start_x{};
  std::array<int16_t, 229> gchr_start_y{};
  std::array<int32_t, 229> gchr_curve_count{};
  std::array<int32_t, 229> gchr_curve_time{};
  std::array<int32_t, 229> gchr_curve_mode{};
  std::array<int8_t, 229> gchr_rot_add{};
  std::array<int8_t, 229> gchr_rot_muki{};
  std::array<int8_t, 229> gchr_char_type{};
  std::array<int16_t, 229> gchr_object_muki{};
  std::array<int16_t, 229> gchr_object_muki_add{};
  std::array<int8_t, 229> gchr_object_muki_cnt{};
  std::array<int8_t, 229> gchr_object_muki_wait{};
  std::array<int8_t, 229> gchr_move_muki{};
  std::array<int8_t, 229> gchr_move_type{};
  std::array<int8_t, 229> gchr_atr_type{};
  std::array<int16_t, 229> gchr_make_x{};
  std::array<int16_t, 229> gchr_make_y{};
  std::array<int32_t, 229> gchr_make_z{};
  std::array<int16_t, 229> gchr_spd{};
  std::array<int8_t, 229> gchr_make_muki{};
  std::array<int8_t, 229> gchr_think_cnt{};
  std::array<int8_t, 229> gchr_muki_chg{};
  std::array<int8_t, 229> gchr_eve{};
  std::array<int8_t, 229> gchr_fuk{};
  std::array<int8_t, 229> gchr_fuk_mode{};
  std::array<int8_t, 229> gchr_fuk_move_cnt{};
  std::array<int8_t, 229> gchr_fuk_life_time{};
  std::array<int8_t, 229> gchr_ang_cnt{};
  std::array<int8_t, 229> gchr_ang_idx{};
  std::array<int8_t, 229> gchr_make_ang{};
  std::array<int16_t, 229> gchr_hp_max{};
  std::array<int16_t, 229> gchr_bas_spd{};
  std::array<int8_t, 229> gchr_rot_add_frame{};
  std::array<int8_t, 229> gchr_rot_add_frame_add{};
  std::array<int32_t, 229> gchr_add_z{};
  std::array<int32_t, 229> gchr_add_zspd{};
  std::array<int8_t, 229> gchr_stp_cnt{};
  std::array<int16_t, 229> gchr_hp{};
  std::array<int8_t, 229> gchr_spc_type{};
  std::array<int32_t, 229> gchr_para1{};
  std::array<int32_t, 229> gchr_scaleW_cnt{};
  std::array<int32_t, 229> gchr_scaleH_cnt{};
  std::array<float, 229> gchr_scaleH_add{};
  std::array<float, 229> gchr_make_scaleW{};
  std::array<float, 229> gchr_make_scaleH{};
  std::array<int16_t, 4> fairy_x{};
  std::array<int16_t, 4> fairy_y{};
  std::array<int16_t, 4> fairy_obj_x{};
  std::array<int16_t, 4> fairy_obj_y{};
  std::array<int16_t, 4> fairy_narabi{};
  std::array<int8_t, 4> fairy_muki{};
  std::array<int8_t, 60> fairy_vec_muki{};
  std::array<int32_t, 60> fairy_vec_dis{};
  std::array<int8_t, 4> fairy_disp_muki{};
  std::array<int8_t, 4> fairy_rot_cnt{};
  std::array<int16_t, 60> fairy_log_x{};
  std::array<int16_t, 60> fairy_log_y{};
  std::array<std::array<int32_t, 2>, 5> eat_keep_data{};
  std::array<std::array<int32_t, 2>, 5> que_keep_data{};
  std::array<int32_t, 30> unlockRoleData{};
  std::array<int16_t, 15> tbox_wep_param{};
  std::array<int16_t, 15> tbox_amr_param{};
  std::array<std::array<int8_t, 25>, 32> move_pyon_rot_cnt{};
  std::array<int8_t, 25> wk_move_pyon_rot_cnt{};
  std::array<int8_t, 229> gchr_rot_add_cnt{};
  std::array<std::array<int8_t, 25>, 32> move_muki_wait{};
  std::array<int8_t, 25> wk_move_muki_wait{};
  std::array<std::array<int8_t, 25>, 32> move_furu_dat{};
  std::array<int8_t, 25> wk_move_furu_dat{};
  std::array<int8_t, 229> gchr_furu_idx{};
  std::array<int8_t, 229> gchr_furu_cnt{};
  std::array<int8_t, 229> gchr_furu_wait{};
  std::array<int8_t, 229> gchr_furu_wait_cnt{};
  std::array<int8_t, 229> gchr_furu_muki{};
  std::array<std::array<int16_t, 2>, 12> ply_pos_buf{};
  std::array<std::vector<int16_t>, 12> bk_ply_pos_buf{};
  std::array<int16_t, 6> ply_sub_jmp_pos{};
  std::array<int16_t, 229> gchr_dmg{};
  std::array<int16_t, 229> gchr_think_val{};
  std::array<int8_t, 229> gchr_bur_chr{};
  std::array<int8_t, 229> gchr_talk_flg{};
  std::array<int8_t, 229> gchr_spc{};
  std::array<int8_t, 229> gchr_dam_cnt{};
  std::array<int8_t, 229> gchr_mtk_cnt{};
  std::array<int8_t, 229> gchr_atk_cnt{};
  std::array<int8_t, 229> gchr_out_cnt{};
  std::array<int8_t, 229> gchr_dam_sub{};
  std::array<int8_t, 229> gchr_weight{};
  std::array<int8_t, 229> gchr_dam_atb{};
  std::array<int8_t, 229> mst_nxt_stp{};
  std::array<int8_t, 229> mst_mov_typ{};
  std::array<int8_t, 229> mst_mov_tim{};
  std::array<std::array<int8_t, 4>, 229> gchr_height{};
  std::array<int16_t, 2> chr_eve_pos_fall_x{};
  std::array<int16_t, 2> chr_eve_pos_fall_y{};
  int32_t ship_btn_ctrl_typ = 0;         // the vehicle button offered: 1 get off, 2 airship, 3 ship
  int16_t chr_make_pos_typ = 0;          // 1 places the player at the warp position
  int32_t gchr_talk_id = 0;              // character being talked to, or -1
  bool chr_draw_scale_half_flg = false;  // characters are drawn at half size
  int8_t fairy_end_flg = 0;              // 1 while the followers gather into the leader
  int16_t eveChrCnt = 0;  // slots that belong to the map's events
  int32_t mst_chr_cnt = 0;  // sub-monsters
  int32_t obj_chr_cnt = 0;  // sub-objects
  int32_t kakoi_cnt = 0;  // enclosures
  int16_t kotei_flo_cnt = 0;  // fixed floors
  int32_t tboxIdx = -1;  // the slot of the first treasure box
  int16_t chr_eve_pos_x = 0;  // where the last talk check met something
  int16_t chr_eve_pos_y = 0;  // likewise
};

}  // namespace cathedrion
