#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

constexpr int kMoveSlots = 32;
constexpr int kMoveSteps = 25;
constexpr int kNoMoveSound = 99;  // as the track of a step's sound

template <typename T>
using PerMoveSlot = std::array<T, kMoveSlots>;
template <typename T>
using PerStep = std::array<T, kMoveSteps>;
template <typename T>
using PerMoveStep = PerMoveSlot<PerStep<T>>;

// Scripted moves. Each slot takes a character, or the view, through a list of steps.
struct MoveSlot {
  PerMoveSlot<int32_t> MoveChr{};                 // who is moved; -1 for a free slot
  PerMoveSlot<int32_t> move_pos_idx{};            // the next step to start
  PerMoveSlot<int32_t> move_pos_cnt{};            // how many there are
  PerMoveSlot<int32_t> move_lop_flg{};            // the move starts over after the last
  PerMoveSlot<int32_t> move_wait_time{};          // frames until the next step
  PerMoveSlot<int16_t> move_chr_spd_mem{};        // the character's speed before the move
  PerMoveSlot<int32_t> move_alpha_obj{};          // opacity that a fade ends at, x 4096
  PerMoveSlot<int32_t> move_alpha_now{};          // where it is
  PerMoveSlot<int32_t> move_alpha_spd{};          // its step; 0 for no fade
  PerMoveSlot<int8_t> move_blend_add_base{};      // opacity of the additive copies
  PerMoveSlot<int32_t> move_blend_add_cnt_max{};  // their number when its fade ends, x 4096
  PerMoveSlot<int32_t> move_blend_add_cnt_now{};  // where it is
  PerMoveSlot<int32_t> move_blend_add_spd{};      // its step; 0 for no fade

  PerMoveStep<int16_t> move_pos_x{};           // where the step leads
  PerMoveStep<int16_t> move_pos_y{};           // likewise
  PerMoveStep<int16_t> move_spd{};             // pixels a frame
  PerMoveStep<int16_t> move_wait{};            // frames to wait after it; -1 for a balloon
  PerMoveStep<int8_t> move_muki{};             // a facing, see move_facing
  PerMoveStep<int8_t> move_muki_wait{};        // a third of the frames between gradual turns
  PerMoveStep<int8_t> move_jmp{};              // 1 or 2 appears at the target at once
  PerMoveStep<int8_t> move_muki_cnt{};         // frames between the turns of a spin
  PerMoveStep<int8_t> move_pyon_cnt{};         // 10 x row of `pyon_spd_tbl` + hops
  PerMoveStep<int32_t> move_pyon_wait{};       // frames between the hop's updates
  PerMoveStep<int8_t> move_pyon_rot{};         // turning in the hop, or without one a rotation
  PerMoveStep<int8_t> move_pyon_rot_cnt{};     // passes of the rotation's last facing
  PerMoveStep<int8_t> move_pyon_rot_frame{};   // frames a turn
  PerMoveStep<int32_t> move_flg_set{};         // chr_bit to change
  PerMoveStep<int32_t> move_flg_clr{};         // likewise
  PerMoveStep<int32_t> move_flg2_set{};        // chr_bit2 to change
  PerMoveStep<int32_t> move_flg2_clr{};        // likewise
  PerMoveStep<int8_t> move_ang{};              // quarter turns of the picture
  PerMoveStep<int8_t> move_ang_cnt{};          // spins of the picture
  PerMoveStep<int8_t> move_alpha{};            // opacity to fade to, or -1; a balloon's number
  PerMoveStep<int16_t> move_alpha_time{};      // frames, + 100 not to hold the move
  PerMoveStep<int8_t> move_draw_ofx{};         // added to the drawing offset
  PerMoveStep<int8_t> move_draw_ofy{};         // likewise
  PerMoveStep<int8_t> move_blend_add{};        // opacity of additive copies, or -1
  PerMoveStep<int8_t> move_blend_add_cnt{};    // their number
  PerMoveStep<int16_t> move_blend_add_time{};  // frames, + 100 not to hold the move
  PerMoveStep<int32_t> move_pos_z{};           // height to add
  PerMoveStep<int32_t> move_zspd{};            // how much of it a frame
  PerMoveStep<int8_t> move_pru_cnt{};          // trembles
  PerMoveStep<float> move_scaleW{};            // scale to change to
  PerMoveStep<float> move_scaleH{};            // likewise
  PerMoveStep<int32_t> move_scale_time{};      // frames; 0 keeps the scale
  PerMoveStep<int8_t> move_height{};           // height level
  PerMoveStep<int16_t> move_kubifuri_cnt{};    // head shakes
  PerMoveStep<int16_t> move_kubifuri_wait{};   // frames to the first
  PerMoveStep<int16_t> move_kubifuri_img{};    // picture while they last
  PerMoveStep<int8_t> move_furu_dat{};         // 10 x looks around + their wait
  PerMoveStep<std::array<int8_t, 7>>
      move_efe_para{};  // transition: kind or 0, time, speed, colour, key wait, high bytes
  PerMoveStep<std::array<int8_t, 2>> move_snd_para{};    // track, or kNoMoveSound, and sound
  PerMoveStep<std::array<int16_t, 2>> move_fset_para{};  // flag, or -1, and value
  PerMoveStep<std::array<int16_t, 2>> move_hset_para{};  // variable, or -1, and value
  PerMoveStep<std::array<int16_t, 2>> move_cmd_para{};   // command, or 0, and value
  PerMoveStep<int16_t> move_ptn_num{};  // event animation; 0 stops it, -1 leaves it
  PerMoveStep<int16_t> move_ptn_spd{};  // its speed
};

// The steps of a move while its command is being read, named after the fields of MoveSlot.
struct MoveDraft {
  PerStep<int16_t> wk_move_pos_x{};
  PerStep<int16_t> wk_move_pos_y{};
  PerStep<int16_t> wk_move_spd{};
  PerStep<int16_t> wk_move_wait{};
  PerStep<int8_t> wk_move_muki{};
  PerStep<int8_t> wk_move_jmp{};
  PerStep<int8_t> wk_gchr_muki_cnt{};
  PerStep<int8_t> wk_move_pyon_cnt{};
  PerStep<int32_t> wk_move_pyon_wait{};
  PerStep<int32_t> wk_move_flg_set{};
  PerStep<int32_t> wk_move_flg_clr{};
  PerStep<int32_t> wk_move_flg2_set{};
  PerStep<int32_t> wk_move_flg2_clr{};
  PerStep<int8_t> wk_move_pyon_rot{};
  PerStep<int8_t> wk_move_pru_cnt{};
  PerStep<int8_t> wk_move_ang{};
  PerStep<int8_t> wk_move_ang_cnt{};
  PerStep<int8_t> wk_move_alpha{};
  PerStep<int16_t> wk_move_alpha_time{};
  PerStep<int8_t> wk_move_pyon_rot_frame{};
  PerStep<int8_t> wk_move_draw_ofx{};
  PerStep<int8_t> wk_move_draw_ofy{};
  PerStep<int8_t> wk_move_blend_add{};
  PerStep<int8_t> wk_move_blend_add_cnt{};
  PerStep<int16_t> wk_move_blend_add_time{};
  PerStep<int32_t> wk_move_pos_z{};
  PerStep<int32_t> wk_move_zspd{};
  PerStep<float> wk_gchr_scaleW{};
  PerStep<float> wk_gchr_scaleH{};
  PerStep<int32_t> wk_gchr_scale_time{};
  PerStep<int8_t> wk_move_height{};
  PerStep<int16_t> wk_move_kubifuri_cnt{};
  PerStep<int16_t> wk_move_kubifuri_wait{};
  PerStep<int16_t> wk_move_kubifuri_img{};
  PerStep<std::array<int8_t, 7>> wk_move_efe_para{};
  PerStep<std::array<int8_t, 2>> wk_move_snd_para{};
  PerStep<std::array<int16_t, 2>> wk_move_fset_para{};
  PerStep<std::array<int16_t, 2>> wk_move_hset_para{};
  PerStep<std::array<int16_t, 2>> wk_move_cmd_para{};
  PerStep<int16_t> wk_move_ptn_num{};
  PerStep<int16_t> wk_move_ptn_spd{};
  PerStep<int8_t> wk_move_pyon_rot_cnt{};
  PerStep<int8_t> wk_move_muki_wait{};
  PerStep<int8_t> wk_move_furu_dat{};
};

struct MoveSlotState : MoveSlot, MoveDraft {
  int32_t move_chr_cnt = 0;   // slots in use
  int32_t move_act_flg = 0;   // a move runs beside the player's own walking
  int32_t move_lop_chr = -1;  // character of the last looping move, or -1
  int32_t move_aft_eve = -1;  // character whose event follows its move, or -1
  int32_t npc_eve_req = -1;   // character whose event is due, or -1
};

}  // namespace cathedrion
