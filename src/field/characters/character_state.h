#pragma once

#include <array>
#include <cstdint>

#include "field/characters/move_slot_state.h"
#include "field/characters/pattern_player.h"

namespace cathedrion {

constexpr int kCharacterSlots = 229;
constexpr int kFollowerCount = 4;
constexpr int kTrailLength = 60;

// Whether a number is a slot's.
constexpr bool IsFieldCharacter(int num) { return num >= 0 && num < kCharacterSlots; }

template <typename T>
using PerCharacter = std::array<T, kCharacterSlots>;
template <typename T>
using PerFollower = std::array<T, kFollowerCount>;
template <typename T>
using Trail = std::array<T, kTrailLength>;

// Everything that stands on a field map: people, objects, boxes and the warp trigger. Positions are
// map pixels of the top left corner of a character's box; heights are in 1/4096 pixel.
struct FieldCharacter {
  PerCharacter<int32_t> gchr_flg{};                   // chr_bit; 0 for an empty slot
  PerCharacter<int32_t> gchr_flg2{};                  // chr_bit2
  PerCharacter<int8_t> gchr_char_type{};              // a char_type
  PerCharacter<int8_t> gchr_move_type{};              // a move_type
  PerCharacter<int8_t> gchr_atr_type{};               // kind of collision; 1 for all that are made
  PerCharacter<int8_t> gchr_spc_type{};               // 2 makes the player turn to it for a talk
  PerCharacter<int8_t> gchr_spc{};                    // sub-kind of a char_type::kSubKind, else -1
  PerCharacter<int16_t> gchr_image_num{};             // a chr_picture; 0 draws nothing
  PerCharacter<int8_t> gchr_eve{};                    // event number, or -1
  PerCharacter<int32_t> gchr_para1{};                 // row of a treasure box
  PerCharacter<int8_t> gchr_talk_flg{};               // facing shown to a talker, or -1
  PerCharacter<std::array<int8_t, 4>> gchr_height{};  // level of each corner of the box
  PerCharacter<int32_t> gchr_atr_size_x{};            // size of the box
  PerCharacter<int32_t> gchr_atr_size_y{};            // likewise

  PerCharacter<int16_t> gchr_x{};            // where it is
  PerCharacter<int16_t> gchr_y{};            // likewise
  PerCharacter<int16_t> gchr_object_x{};     // where its step ends
  PerCharacter<int16_t> gchr_object_y{};     // likewise
  PerCharacter<int16_t> gchr_old_x{};        // where the step before ended
  PerCharacter<int16_t> gchr_old_y{};        // likewise
  PerCharacter<int16_t> gchr_make_x{};       // where it was made
  PerCharacter<int16_t> gchr_make_y{};       // likewise
  PerCharacter<int16_t> gchr_bef_x{};        // where the frame began; a lift's turning point
  PerCharacter<int16_t> gchr_bef_y{};        // likewise
  PerCharacter<int16_t> gchr_start_x{};      // where a scripted step began
  PerCharacter<int16_t> gchr_start_y{};      // likewise
  PerCharacter<int32_t> gchr_curve_count{};  // frames of an eased step so far
  PerCharacter<int32_t> gchr_curve_time{};   // its length
  PerCharacter<int32_t> gchr_curve_mode{};   // its curve
  PerCharacter<int16_t> gchr_spd{};          // pixels a frame
  PerCharacter<int16_t> gchr_bas_spd{};      // the speed of a lift once it runs
  PerCharacter<int32_t> gchr_spd_x{};        // velocity of a jump
  PerCharacter<int32_t> gchr_spd_y{};        // likewise
  PerCharacter<int8_t> gchr_stp_cnt{};       // blocked steps in a row
  PerCharacter<int8_t> gchr_old_move{};      // direction of the last step taken
  PerCharacter<int8_t> gchr_think_cnt{};     // frames to wait
  PerCharacter<int16_t> gchr_think_val{};    // a lift's row of `flo_thk_tbl`
  PerCharacter<int8_t> gchr_act_cnt{};       // frames until it may act
  PerCharacter<int8_t> gchr_muki_chg{};      // frames until it may turn
  PerCharacter<int16_t> gchr_hp{};           // field hit points
  PerCharacter<int16_t> gchr_hp_max{};       // likewise
  PerCharacter<int8_t> gchr_out_cnt{};       // frames of spinning out of play
  PerCharacter<int8_t> gchr_dam_cnt{};       // frames of flinching
  PerCharacter<int8_t> gchr_mtk_cnt{};       // frames in which it cannot be bumped
  PerCharacter<int16_t> gchr_dmg{};          // damage taken, or -1
  PerCharacter<int16_t> gchr_dam_acm{};      // damage added up
  PerCharacter<int8_t> gchr_weight{};        // a multiple of 10 keeps a small one from being met
  PerCharacter<int8_t> gchr_bur_chr{};       // who carries it
  PerCharacter<int8_t> mst_mov_typ{};        // how a monster moves

  PerCharacter<int8_t> gchr_muki{};               // facing
  PerCharacter<int8_t> gchr_move_muki{};          // direction of its step
  PerCharacter<int8_t> gchr_make_muki{};          // facing when made
  PerCharacter<int16_t> gchr_object_muki{};       // where a gradual turn ends, or -1
  PerCharacter<int16_t> gchr_object_muki_add{};   // its way round: 1 or -1
  PerCharacter<int8_t> gchr_object_muki_cnt{};    // frames since its last step
  PerCharacter<int8_t> gchr_object_muki_wait{};   // frames between its steps
  PerCharacter<int32_t> gchr_muki_cnt{};          // countdown of a spin; turns made in a hop
  PerCharacter<int32_t> gchr_muki_add{};          // what the countdown starts from
  PerCharacter<int8_t> gchr_rot_add{};            // kind of rotation; 0 none
  PerCharacter<int8_t> gchr_rot_muki{};           // the facing that it stops at
  PerCharacter<int8_t> gchr_rot_add_cnt{};        // times that it passes that facing first
  PerCharacter<int8_t> gchr_rot_add_frame{};      // frames a turn
  PerCharacter<int8_t> gchr_rot_add_frame_add{};  // frames since the last turn
  PerCharacter<int8_t> gchr_rot_cnt{};            // the same for the player's own rotation
  PerCharacter<int8_t> gchr_furu_idx{};           // place in a look around
  PerCharacter<int8_t> gchr_furu_cnt{};           // looks around left
  PerCharacter<int8_t> gchr_furu_wait{};          // frames a place
  PerCharacter<int8_t> gchr_furu_wait_cnt{};      // frames at this place
  PerCharacter<int8_t> gchr_furu_muki{};          // the facing to return to

  PerCharacter<int32_t> gchr_z{};              // height above the ground
  PerCharacter<int32_t> gchr_object_z{};       // upward speed of a hop
  PerCharacter<int32_t> gchr_make_z{};         // its take-off speed
  PerCharacter<int32_t> gchr_old_z{};          // 10 x row of `pyon_spd_tbl` + hops left
  PerCharacter<int32_t> gchr_bef_z{};          // turning in the hop: 1 backwards, 2 forwards
  PerCharacter<int32_t> gchr_pyon_wait{};      // frames to the hop's next update
  PerCharacter<int32_t> gchr_pyon_wait_add{};  // frames between updates
  PerCharacter<int32_t> gchr_add_z{};          // height still to be added
  PerCharacter<int32_t> gchr_add_zspd{};       // how much of it a frame

  PerCharacter<int8_t> gchr_ofs_x{};            // drawing offset
  PerCharacter<int8_t> gchr_ofs_y{};            // likewise
  PerCharacter<int16_t> gchr_ofy{};             // extra lift in pixels
  PerCharacter<int8_t> gchr_ofy_tim{};          // frames that it lasts; 0 for good
  PerCharacter<int8_t> gchr_ang{};              // quarter turns of the picture
  PerCharacter<int8_t> gchr_make_ang{};         // the same when made
  PerCharacter<int8_t> gchr_ang_idx{};          // way that the picture spins; 0 not
  PerCharacter<int8_t> gchr_ang_cnt{};          // spins left
  PerCharacter<int8_t> gchr_ptn_cnt{};          // animation counter, 0 to 39
  PerCharacter<int16_t> gchr_kubifuri_cnt{};    // head shakes left
  PerCharacter<int16_t> gchr_kubifuri_wait{};   // frames to the next
  PerCharacter<int16_t> gchr_kubifuri_ptn{};    // the animation counter that they force
  PerCharacter<int16_t> gchr_add_pru{};         // offset of trembling
  PerCharacter<int8_t> gchr_add_pru_cnt{};      // trembles left
  PerCharacter<int8_t> gchr_alpha{};            // opacity in percent
  PerCharacter<int8_t> gchr_blend_add_cnt{};    // additive copies drawn
  PerCharacter<int8_t> gchr_blend_add_num{};    // their opacity in percent
  PerCharacter<float> gchr_scaleW{};            // 1 is the natural size
  PerCharacter<float> gchr_scaleH{};            // likewise
  PerCharacter<float> gchr_make_scaleW{};       // the scale when made
  PerCharacter<float> gchr_make_scaleH{};       // likewise
  PerCharacter<int32_t> gchr_scaleW_cnt{};      // frames left of a change of scale
  PerCharacter<int32_t> gchr_scaleH_cnt{};      // likewise
  PerCharacter<float> gchr_scaleW_add{};        // its step
  PerCharacter<float> gchr_scaleH_add{};        // likewise
  PerCharacter<int32_t> gchr_scale_wait_cnt{};  // frames before it starts
  PerCharacter<int8_t> gchr_fuk{};              // speech balloon, or -1
  PerCharacter<int8_t> gchr_fuk_mode{};         // frames that it has left, or a balloon code
  PerCharacter<int8_t> gchr_fuk_move_cnt{};     // frames left of its popping in
  PerCharacter<int8_t> gchr_fuk_life_time{};    // life of a scripted one
};

// The party members who walk in the leader's footsteps.
struct FollowerState {
  PerFollower<int16_t> fairy_narabi{};    // member of each place, or -1
  PerFollower<int16_t> fairy_x{};         // where each is
  PerFollower<int16_t> fairy_y{};         // likewise
  PerFollower<int16_t> fairy_obj_x{};     // where each was gathered
  PerFollower<int16_t> fairy_obj_y{};     // likewise
  PerFollower<int8_t> fairy_muki{};       // the facing then
  PerFollower<int8_t> fairy_disp_muki{};  // facing drawn; negative for that of the one ahead
  PerFollower<int8_t> fairy_rot_cnt{};    // rotation counter
  Trail<int16_t> fairy_log_x{};           // the leader's positions, latest first
  Trail<int16_t> fairy_log_y{};           // likewise
  Trail<int8_t> fairy_vec_muki{};         // its facing at each
  Trail<int32_t> fairy_vec_dis{};         // -1 once gathered
  int16_t fairy_stat = 0;                 // 4 once gathered
  int8_t fairy_end_flg = 0;               // 1 while they gather into the leader
};

// Sprites to be drawn above the map's top objects.
struct TopDrawQueue {
  int32_t top_draw_cnt = 0;                     // entries in use
  std::array<int32_t, 2> top_draw_idx{};        // image slot
  std::array<int32_t, 2> top_draw_x{};          // place
  std::array<int32_t, 2> top_draw_y{};          // likewise
  std::array<int16_t, 2> top_draw_pat{};        // cell or pattern
  std::array<int32_t, 2> top_draw_alpha{};      // opacity in percent
  std::array<int32_t, 2> top_draw_rgb_alpha{};  // brightness in percent
  std::array<int32_t, 2> top_draw_kage{};       // kind of shadow
  std::array<int16_t, 2> top_draw_mode{};       // `trans_mode`
  std::array<int16_t, 2> top_draw_img_mode{};   // whether it is a cell or a pattern
};

// The field's characters, and what a map knows about them.
struct CharacterState : FieldCharacter, MoveSlotState, FollowerState, TopDrawQueue {
  int16_t eveChrCnt = 0;               // slots that the map uses
  int32_t mst_chr_idx = 0;             // first slot of its monsters; kCharacterSlots for none
  int32_t mst_chr_cnt = 0;             // sub-monsters
  int32_t obj_chr_idx = 0;             // first slot of its objects; kCharacterSlots for none
  int32_t obj_chr_cnt = 0;             // sub-objects
  int32_t tboxIdx = -1;                // slot of the first treasure box, or -1
  int32_t gchr_talk_id = -1;           // character that has turned to the player, or -1
  int16_t chr_make_pos_typ = 0;        // 1 makes the player at the warp position
  int32_t game_think_cnt = 0;          // its parity says who thinks off screen
  int32_t brkChrIdx = 0;               // character being broken, or -1
  int32_t omori_wit = 0;               // weight on a scale, or -1
  int32_t omori_wit_old = 0;           // likewise
  int8_t chr_draw_scale_half_flg = 0;  // characters are drawn at half size
  int32_t chr_disp_off_x = 0;          // added to the source of a doubled cell
  int32_t chr_disp_off_y = 0;          // likewise
  int32_t draw_chr_line = 0;           // doubled cells are cut off at this y
  int32_t draw_fall_line = 0;          // a character is falling
  std::array<int32_t, 2> draw_fall_line_fall{};  // how far each party slot has fallen
  int32_t chr_eve_fal_siz = 0;                   // its size while it falls, or -1
  std::array<std::array<int32_t, 2>, 5>
      eat_keep_data{};       // pick-up notices: 0 and an item, or 1 and a skill
  int32_t eat_keep_max = 0;  // how many wait
  std::array<std::array<int32_t, 2>, 5> que_keep_data{};  // quest notices
  int32_t que_keep_max = 0;                               // how many wait
  std::array<int32_t, 30> unlockRoleData{};               // notices of unlocked roles; -1 empty
  int32_t unlockRoleMax = 0;                              // how many wait
  std::array<int16_t, 15> tbox_wep_param{};               // the weapon in a box
  std::array<int16_t, 15> tbox_amr_param{};               // the armour in a box
  int8_t scr_go_pause_mode = 0;                           // 1 while the script waits for the shop
  bool scr_go_pause_kill = false;                         // that wait is to be broken off
};

// Where a floating character is in its rise and fall.
enum class PhaseGchrFloating : int8_t { Stop, Start, Active, End, Down };

// The part of it that is kept in the game object.
struct CharacterSystemState {
  int16_t cel_move_cnt = 0;                               // frames that walking one cell takes
  int16_t fairy_move_ofs = 0;                             // trail entries between two followers
  PerCharacter<PhaseGchrFloating> m_PhaseGchrFloating{};  // who floats
  PerCharacter<float> m_TimeGchrFloating{};               // for how many seconds
  std::array<GCHR_PTN_CTRL, 1> gchr_ptn_ctrl_work{};      // an empty player, which nothing uses
};

}  // namespace cathedrion
