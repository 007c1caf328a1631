#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

// Values of `worpFlg`: the kind of the pending warp.
namespace warp_kind {
constexpr int kNone = 0;
constexpr int kToPlace = 2;
constexpr int kToEventCell = 3;  // to the cell that the event's object names
constexpr int kEscape = 4;
}  // namespace warp_kind

constexpr int kWarpSlots = 120;

template <typename T>
using PerWarp = std::array<T, kWarpSlots>;

// The rectangles of the map that send the player elsewhere, in pixels.
struct WarpArea {
  PerWarp<int8_t> worp_flg{};                   // a warp_origin; 0 for a free slot
  PerWarp<int16_t> worp_x{};                    // top left corner
  PerWarp<int16_t> worp_y{};                    // likewise
  PerWarp<int32_t> worp_atr_size_x{};           // size
  PerWarp<int32_t> worp_atr_size_y{};           // likewise
  PerWarp<int8_t> worp_image_num{};             // picture drawn for it, or 0
  PerWarp<int8_t> worp_muki{};                  // facing, + 4 when it must be entered on purpose
  PerWarp<int8_t> worp_height{};                // height level
  PerWarp<int8_t> worp_para_cnt{};              // 3 within the map, 4 to another
  PerWarp<std::array<int32_t, 4>> worp_para{};  // target: x, y, facing, map x 4 + place
  PerWarp<int8_t> worp_map_name{};              // the target's area name + 1
  PerWarp<int8_t> worp_bit_num{};               // world-map point that it opens + 1
  PerWarp<int8_t> worp_type{};                  // 1 for the airship
  PerWarp<int32_t> worp_target_atr_size_x{};    // size of the target area
  PerWarp<int32_t> worp_target_atr_size_y{};    // likewise
  PerWarp<int32_t> worp_x_ofs{};                // offset on arrival
  PerWarp<int32_t> worp_y_ofs{};                // likewise
};

// The warp that is being taken.
struct WarpState : WarpArea {
  int32_t worp_chr_cnt = 0;       // areas in use
  int32_t worp_chr_idx = -1;      // the character that stands in for them, or -1
  int32_t worp_hit_idx = 0;       // the area that it was last loaded from
  int32_t worp_ret = 0;           // the last search answered with it
  int32_t now_worp_hit = 0;       // the player stands in an area entered on purpose
  int8_t worpFlg = 0;             // a `warp_kind`: the kind of the pending warp
  int32_t worpPosX = 0;           // where it arrives; -1 for the map's own entrance
  int32_t worpPosY = 0;           // likewise
  int8_t worpMuki = 0;            // the facing on arrival
  int32_t worpMap = 0;            // map x 4 + place
  int32_t worpPosAddX = 0;        // offset on arrival
  int32_t worpPosAddY = 0;        // likewise
  int32_t worpPosXSub = 0;        // where the partner arrives, or -1
  int32_t worpPosYSub = 0;        // likewise
  int16_t worpMukiSub = 0;        // its facing, or -1
  int8_t worpWalk = 0;            // steps that the player walks in on arrival
  int8_t worpWalkOld = 0;         // the same as the frame began
  int32_t worp_name_bk = 0;       // the area name of the warp taken, or -1
  int32_t worp_bit_bk = 0;        // its world-map point, or -1
  int32_t local_map_jmp = 0;      // a warp within the map is under way
  bool isWarpInOff = false;       // the next warp arrives without a transition
  int8_t escapePosChgTblIdx = 0;  // row of the changed escape position, or -1
  int8_t scr_tobi_flg = 0;        // the view jumps with a warp
  int8_t now_chr_worp_flg = 0;    // a character has just been placed
  int16_t view_char = -1;         // a character the view was set on, or -1; an arrival clears it
  int8_t ply_ent_flg = 0;         // 1 or 2 saves the next arrival as entry point; 3 after a fall
  int32_t ply_fal_flg = 0;        // above 1 while the player falls
};

// The character that the player controls, and its partner.
struct PlayerState : WarpState {
  int32_t plyIdx = 0;                  // the controlled slot
  int32_t ply_sub_num = 0;             // the partner's
  int32_t ply_npc_num = 0;             // a companion's, or 0
  int32_t ply_npc_img = 0;             // its picture
  int8_t ply_npc_muki = 0;             // its facing
  int16_t ply_old_x = 0;               // where the player stood before
  int16_t ply_old_y = 0;               // likewise
  int32_t ply_move_wait = 0;           // frames for which the player still counts as moving
  bool IsGchrPlyMove = false;          // the player moved in the last step
  int8_t mini_map_wait = 0;            // frames since the player moved, counting down
  int32_t player_walk_end_flg = 0;     // walk_bit
  int32_t player_walk_end_flg_bk = 0;  // the same, kept over a warp
  int32_t play_lock_cnt = 0;           // keys do not walk
  bool q_save_flg = false;             // a scripted jump asks for a save
  int8_t iniMesFlg = 0;                // 1 or 2 starts the map's entry message

  int64_t next_key_trg = 0;     // keys queued for the next free step; -1 none
  int64_t chg_key_flg = 0;      // keys of a change of character
  int64_t chg_key_flgw = 0;     // frames that they are kept; -1 on arrival
  int16_t last_sepa_cnt = 0;    // frames for which they are kept in any case
  int32_t mov_joy_old = 0;      // keys at the last choice of direction
  int32_t mov_vec = 0;          // the direction chosen, or -1
  int8_t jidou_muki = 0;        // the direction in which the player walks by itself, or -1
  int32_t movKey = 0;           // 1 while the player glides
  int8_t magTrg = 0;            // the talk key was pressed as a walk ended
  int8_t magSelFlg = 0;         // a field spell is being chosen
  int32_t ply_hit_mv_cnt = 0;   // frames of pressing against a cell that gives way
  int32_t ply_srp_flg = 0;      // the player slides after a bump
  int32_t ply_srp_cnt = 0;      // frames left of that
  int32_t not_srip_cnt = 0;     // steps since the slide key was last reset
  int8_t first_suberi_flg = 0;  // frames for which the slide's sound is not repeated
  int32_t chr_ind_spd = 0;      // speed of the step that the partner owes
  int8_t chr_ind_muki = 0;      // its direction
  int16_t top_chg_flg = 0;      // frame of the change of leader; 0 none
  int32_t top_chg_x = -1;       // where the player stood when touched, or -1
  int32_t top_chg_y = -1;       // likewise

  int32_t ply_atr_now_eve_set_flg = 0;          // what the player has arrived on is to be noted
  int32_t ply_atr_now_eve = 0;                  // the warp that the player stands on, or -1
  int16_t now_hit_chr_num = 0;                  // the character arrived on, or -1
  int16_t now_hit_worp_idx = 0;                 // the warp area arrived in, or -1
  int32_t bk_talk_id = 0;                       // the last character touched, or -1
  int8_t msg_next_lock = 0;                     // a touch has started the event
  int16_t chr_eve_pos_x = 0;                    // where the last talk check met a cell
  int16_t chr_eve_pos_y = 0;                    // likewise
  std::array<int16_t, 2> chr_eve_pos_fall_x{};  // the same for each party slot
  std::array<int16_t, 2> chr_eve_pos_fall_y{};  // likewise

  std::array<std::array<int32_t, 4>, 4> chkID{};  // what each probe of the last talk check met
  std::array<int8_t, 4> savVer{};  // the corners of its probes that met near cells; 4 for none

  int32_t ply_act_flg = 0;                   // a player_action; below 1 for none
  int32_t ply_act_num = 0;                   // the character that it carries, or -1
  int32_t old_ply_act_num = 0;               // the one carried into a warp, or -1
  int32_t ply_act_time_out = 0;              // frames of the action
  std::array<int16_t, 6> ply_act_mov_sub{};  // apex of a vertical jump, as `ply_act_mov_pos`
  int8_t ply_act_ach_cnt = 0;                // frame of a horizontal jump
  int32_t ply_act_ach_max = 0;               // its last
  int32_t ply_efe_num = 0;                   // the player's effect, or -1
  int32_t ply_efe_cnt = 0;                   // its countdown; negative for none
  std::array<int16_t, 2> ply_dam{};          // damage of each party slot
  std::array<int32_t, 2> ply_slw_cnt{};      // frames for which each is slowed

  int32_t ship_btn_ctrl_typ = 0;  // the vehicle_button on offer
  int32_t ship_chk_cancel = 0;    // 1 while the ship's landing is being tested
  int16_t air_ship_ofy = 0;       // the airship's height
  int8_t air_ship_addy = 0;       // its climb in a frame
  int16_t air_ship_obj_x = 0;     // where it is centred before landing, or 0
  int16_t air_ship_obj_y = 0;     // likewise
  int32_t scr_move_flg = 0;       // frames after a contact in which no cell holds the player up
};

// A direction key that the player keeps sliding along with.
struct SlideKey {
  int64_t key = 0;
  int32_t frames = 0;   // left
  int32_t repeats = 0;  // calls in a row with `last_key`
  int64_t last_key = 0;
  std::array<int64_t, 2> distance{};  // x and y, in 1/65536 pixel
};

// The part of it that is kept in the game object.
struct PlayerSystemState {
  int32_t gchr_rinsetu_idx = -1;           // the character next to the player, or -1
  int32_t tile_hihouID = -1;               // the relic of the tile being examined, or -1
  bool hitAirShipWorp2Char = false;        // the airship has touched a warp
  bool statAirShipWorp2Char = false;       // its warp is being completed on the next map
  bool nowTapMoveCancelArea = false;       // the touch began where taps do not walk
  int32_t cntPlayMoveStop = 0;             // blocked frames in a row, up to 4
  int64_t game_q_save_wait = 0;            // frames from a stop to its auto-save
  bool game_housyuu_set = false;           // a finished run's rewards are still to be paid
  std::array<SlideKey, 8> spc_key_buff{};  // a ring, of which one entry is live at most
  int32_t spc_key_st = 0;                  // where it is read
  int32_t spc_key_ed = 0;                  // where it is written
};

}  // namespace cathedrion
