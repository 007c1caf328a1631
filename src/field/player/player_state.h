#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct PlayerState {
  std::array<int32_t, 229> gchr_atr_size_x{};
  std::array<int32_t, 229> gchr_atr_size_y{};
  std::array<int32_t, 229> gchr_flg{};
  std::array<int32_t, 229> gchr_flg2{};
  std::array<int16_t, 229> gchr_x{};
  std::array<int16_t, 229> gchr_y{};
  std::array<int16_t, 229> gchr_ofy{};
  std::array<int8_t, 229> gchr_ofy_tim{};
  std::array<int16_t, 229> gchr_add_pru{};
  std::array<int16_t, 229> gchr_kubifuri_cnt{};
  std::array<int16_t, 229> gchr_kubifuri_wait{};
  std::array<int16_t, 229> gchr_kubifuri_ptn{};
  std::array<int32_t, 229> gchr_pyon_wait{};
  std::array<int32_t, 229> gchr_pyon_wait_add{};
  std::array<int8_t, 229> gchr_add_pru_cnt{};
  std::array<int16_t, 229> gchr_image_num{};
  std::array<int8_t, 229> gchr_muki{};
  std::array<int32_t, 229> gchr_muki_cnt{};
  std::array<int32_t, 229> gchr_muki_add{};
  std::array<int8_t, 229> gchr_ofs_x{};
  std::array<int8_t, 229> gchr_ofs_y{};
  std::array<int8_t, 229> gchr_ptn_cnt{};
  std::array<int8_t, 229> gchr_act_cnt{};
  std::array<int8_t, 229> gchr_ang{};
  std::array<int8_t, 229> gchr_blend_add_cnt{};
  std::array<int8_t, 229> gchr_blend_add_num{};
  std::array<int32_t, 229> gchr_scale_wait_cnt{};
  std::array<float, 229> gchr_scaleW{};
  std::array<float, 229> gchr_scaleW_add{};
  std::array<float, 229> gchr_scaleH{};
  std::array<int8_t, 120> worp_flg{};
  std::array<int16_t, 120> worp_x{};
  std::array<int16_t, 120> worp_y{};
  std::array<int32_t, 120> worp_atr_size_x{};
  std::array<int32_t, 120> worp_atr_size_y{};
  std::array<int8_t, 120> worp_image_num{};
  std::array<int8_t, 120> worp_muki{};
  std::array<int8_t, 120> worp_height{};
  std::array<int8_t, 120> worp_para_cnt{};
  std::array<std::array<int32_t, 4>, 120> worp_para{};
  std::array<int8_t, 120> worp_map_name{};
  std::array<int8_t, 120> worp_bit_num{};
  std::array<int8_t, 120> worp_type{};
  std::array<int32_t, 120> worp_target_atr_size_x{};
  std::array<int32_t, 120> worp_target_atr_size_y{};
  std::array<int32_t, 2> top_draw_idx{};
  std::array<int32_t, 2> top_draw_x{};
  std::array<int32_t, 2> top_draw_y{};
  std::array<int16_t, 2> top_draw_pat{};
  std::array<int32_t, 2> top_draw_alpha{};
  std::array<int32_t, 2> top_draw_rgb_alpha{};
  std::array<int32_t, 2> top_draw_kage{};
  std::array<int16_t, 2> top_draw_mode{};
  std::array<int16_t, 2> top_draw_img_mode{};
  std::array<int32_t, 229> gchr_spd_x{};
  std::array<int32_t, 229> gchr_spd_y{};
  std::array<int16_t, 229> gchr_stat_idx{};
  std::array<int8_t, 229> gchr_alpha{};
  std::array<int8_t, 229> gchr_think_dat{};
  std::array<int16_t, 2> chr_ptn_lock_wait{};
  std::array<int16_t, 2> ply_spd_chg{};
  std::array<int16_t, 2> ply_dam{};
  std::array<int32_t, 120> worp_x_ofs{};
  std::array<int32_t, 120> worp_y_ofs{};
  std::array<int32_t, 10> lift_chr_num{};
  std::array<int32_t, 10> lift_chr_flg{};
  std::array<int16_t, 8> gchr_up_disp_img{};
  std::array<int16_t, 8> gchr_up_disp_pat{};
  std::array<int16_t, 8> gchr_up_disp_x{};
  std::array<int16_t, 8> gchr_up_disp_y{};
  std::array<int16_t, 8> gchr_up_disp_pri{};
  std::array<int16_t, 8> gchr_up_disp_alp{};
  std::array<int16_t, 8> gchr_up_disp_zom{};
  std::array<int16_t, 6> ply_act_mov_sub{};
  std::array<int32_t, 2> ply_slw_cnt{};
  std::array<int32_t, 2> draw_fall_line_fall{};
  int32_t plyIdx = 0;               // the player's field character
  int32_t ply_move_wait = 0;        // frames for which the player still counts as moving
  int8_t air_ship_addy = 0;         // the airship's climb in a frame
  int16_t air_ship_obj_x = 0;       // where it is centred before landing
  int16_t air_ship_obj_y = 0;       // likewise
  int8_t mini_map_wait = 0;         // frames since the player moved, counting down
  int8_t worpFlg = 0;               // kind of the pending warp: 2 to a place, 4 an escape
  int8_t worpWalk = 0;              // the player walks in from a quarter as many cells
  bool isWarpInOff = false;         // the next warp arrives without a transition
  int8_t escapePosChgTblIdx = 0;    // row of the changed escape position, or -1
  int32_t ship_chk_cancel = 0;      // 1 while the ship's landing is being tested
  int32_t worpPosX = 0;             // where it arrives, in pixels; -1 for the map's own entrance
  int32_t worpPosY = 0;             // likewise
  int8_t worpMuki = 0;              // the facing on arrival
  int32_t worpMap = 0;              // map x 4 + place
  int8_t scr_tobi_flg = 0;          // the view jumps with a warp
  int32_t worp_chr_cnt = 0;         // warp slots in use
  int32_t worp_name_bk = 0;         // the area name of the warp taken, or -1
  int32_t worp_bit_bk = 0;          // its bit, or -1
  int32_t movKey = 0;               // the direction that the player walks in
  int16_t air_ship_ofy = 0;         // the airship's height
  int32_t player_walk_end_flg = 0;  // what the end of the player's step must check
  int16_t ply_old_x = 0;            // where the player stood before
  int16_t ply_old_y = 0;            // likewise
  int32_t ply_atr_now_eve_set_flg = 0;  // the floor under the player may start an event
  int32_t eat_keep_max = 0;             // pick-up notices in the queue
  int64_t next_key_trg = 0;             // keys queued for the next free step; -1 none
  int8_t jidou_muki = 0;                // the direction in which the player walks by itself, or -1
};

// The part of it that is kept in the game object.
struct PlayerSystemState {
  int32_t gchr_rinsetu_idx = -1;      // the character next to the player, or -1
  int32_t tile_hihouID = -1;          // the relic of the tile being examined, or -1
  bool hitAirShipWorp2Char = false;   // the airship has touched a warp
  bool statAirShipWorp2Char = false;  // its warp is being completed on the next map
  int32_t player_move_flg = 0;        // the player has moved in this frame
  bool nowTapMoveCancelArea = false;  // the touch began where taps do not walk
  int16_t cel_move_cnt = 0;           // frames that a step of one cell takes
};

}  // namespace cathedrion
