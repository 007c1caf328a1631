#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

inline constexpr int kDragSlots = 3;
inline constexpr int kOldFlickSlots = 4;

// The gestures being followed, one entry for each drag slot. Positions are touch coordinates.
struct DragState {
  using PerSlot = std::array<int32_t, kDragSlots>;

  PerSlot drag_set_flg{};    // the slot is registered
  PerSlot drag_reset_flg{};  // nobody has used it in this frame yet
  PerSlot drag_area_x{};     // where a gesture may start
  PerSlot drag_area_y{};
  PerSlot drag_area_wh{};
  PerSlot drag_area_ht{};
  PerSlot drag_area_x2{};  // where it may go on
  PerSlot drag_area_y2{};
  PerSlot drag_area_wh2{};
  PerSlot drag_area_ht2{};
  PerSlot drag_key_area_max{};   // number of areas that can be tapped
  PerSlot drag_key_area_xlen{};  // how many of them stand in a row
  PerSlot drag_key_area_ofx{};   // the first one's offset in the start area
  PerSlot drag_key_area_ofy{};
  PerSlot drag_key_area_width{};  // their size
  PerSlot drag_key_area_height{};
  PerSlot drag_key_area_addx{};  // their pitch
  PerSlot drag_key_area_addy{};
  PerSlot drag_start_x{};  // where the gesture began, or -1
  PerSlot drag_start_y{};
  PerSlot drag_end_x{};  // where the finger was last seen
  PerSlot drag_end_y{};
  PerSlot drag_idx{};         // the pointer followed, or -1
  PerSlot drag_mode{};        // 0 touching, 1 dragging
  PerSlot drag_time{};        // frames the gesture has lasted, up to 100
  PerSlot drag_wait{};        // frames to ignore the slot
  PerSlot drag_sub_dist_x{};  // distance credited to the gesture when it was re-based
  PerSlot drag_sub_dist_y{};

  PerSlot drag_btn_mode{};   // a drum's direction, a `drum::` value
  PerSlot drag_btn_width{};  // the pitch of its cells
  PerSlot drag_btn_height{};
  PerSlot drag_btn_list_all_num{};  // its number of cells
  PerSlot drag_btn_retu{};          // cells in a row
  PerSlot drag_btn_gyo{};           // rows shown
  PerSlot drag_btn_idx{};           // first cell shown
  PerSlot drag_btn_stat{};          // this frame's gesture
  PerSlot drag_btn_add_idx{};       // cells it has been pulled past its first cell
  PerSlot drag_btn_spdx{};          // coasting speed; the vertical one is 16.16
  PerSlot drag_btn_spdy{};
  PerSlot drag_btn_addx{};  // distance coasted
  PerSlot drag_btn_addy{};
  PerSlot drag_btn_hoseix{};  // offset while it snaps to a cell
  PerSlot drag_btn_hoseiy{};
  PerSlot drag_btn_hosei_addx{};  // step of the snap
  PerSlot drag_btn_hosei_addy{};
  PerSlot drag_btn_add_posx{};  // offset to draw it at
  PerSlot drag_btn_add_posy{};
  PerSlot drag_btn_select_idx{-1, -1, -1};              // the visible cell that selects, or -1
  PerSlot drag_btn_select_roll_cnt{};                   // rolls made towards a tapped cell
  std::array<int8_t, kDragSlots> dram_roll_move_flg{};  // it answers taps only

  std::array<int32_t, kOldFlickSlots> flick_start_x{};  // where `flick_chk` saw the finger first
  std::array<int32_t, kOldFlickSlots> flick_start_y{};
  std::array<int32_t, kOldFlickSlots> flick_time{};  // frames since it was in the rectangle
  int16_t flick_end_flg = 0;                         // a flick has just ended
};

}  // namespace cathedrion
