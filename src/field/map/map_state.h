#pragma once

#include <array>
#include <cstdint>

#include "field/map/entry_event.h"

namespace cathedrion {

struct MapState {
  std::array<std::array<int8_t, 230>, 300> map_emy_data{};
  std::array<std::array<int16_t, 230>, 300> map_ex_data{};
  std::array<std::array<int16_t, 230>, 300> map_ex2_data{};
  std::array<std::array<int16_t, 230>, 300> map_ex_data_hit{};
  std::array<std::array<int16_t, 230>, 300> map_ex_data2{};
  std::array<std::array<int16_t, 230>, 300> map_ex_data2_hit{};
  std::array<std::array<int16_t, 230>, 300> mapMoveData{};
  std::array<int16_t, 300> mapMoveChkData{};
  std::array<bool, 300> isMapMoveDataUpdateSkip{};
  std::array<int32_t, 2> v2_scr_x{};
  std::array<int32_t, 2> v2_scr_y{};
  std::array<int32_t, 2> v2_scr_min_x{};
  std::array<int32_t, 2> v2_scr_min_y{};
  std::array<int32_t, 2> v2_scr_max_x{};
  std::array<int32_t, 2> v2_scr_max_y{};
  std::array<int32_t, 2> v2_scr_put_size_x{};
  std::array<int32_t, 2> v2_scr_put_size_y{};
  std::array<int32_t, 2> v2_scr_ofs_x{};
  std::array<int32_t, 2> v2_scr_ofs_y{};
  std::array<int32_t, 2> v2_scr_put_dot_size_x{};
  std::array<int32_t, 2> v2_scr_put_dot_size_y{};
  std::array<int32_t, 2> v2_mini_scr_x{};
  std::array<int32_t, 2> v2_mini_scr_y{};
  std::array<int32_t, 2> v2_mini_scr_put_size_x{};
  std::array<int32_t, 2> v2_mini_scr_put_size_y{};
  std::array<int32_t, 2> v2_mini_scr_put_dot_size_x{};
  std::array<int32_t, 2> v2_mini_scr_put_dot_size_y{};
  std::array<std::array<int16_t, 4>, 50> scr_stop{};
  std::array<std::array<int8_t, 11>, 102> map_worp{};
  std::array<int16_t, 233> chr_sort_tbl{};
  std::array<std::array<int32_t, 230>, 300> map_data{};
  std::array<std::array<int32_t, 230>, 300> map_data_put{};
  std::array<std::array<int8_t, 230>, 300> map_atr_cnt{};
  std::array<std::array<int8_t, 230>, 300> map_dat_height{};
  std::array<std::array<int8_t, 230>, 300> map_dat_heightMLC{};
  std::array<int32_t, 2> v2_scr_now_x{};
  std::array<int32_t, 2> v2_scr_now_y{};
  std::array<int32_t, 2> v2_add_scr_x{};
  std::array<int32_t, 2> v2_add_scr_y{};
  std::array<int32_t, 2> v2_old_scr_x{};
  std::array<int32_t, 2> v2_old_scr_y{};
  std::array<int16_t, 5000> atrWlkSta{};
  std::array<int16_t, 5000> chgWlk{};
  std::array<int16_t, 5000> atrWlkCnt{};
  int32_t map_rewrite_flg = 0;       // the view must be drawn afresh
  int32_t map_effect_mode = 0;       // 1 hides the action button and the pad
  int8_t fldNum = 0;                 // map whose pictures are loaded, or -1
  int8_t plaNum = 0;                 // its place, or -1
  bool cameraClearSetFlg = false;    // the field's camera is to clear to a colour again
  bool earaLordBackDraw = false;     // the backdrop of an area is being loaded
  bool isKyotenInitThrough = false;  // the next map opens no menu
  int8_t encounter_init_flg = 0;     // the count towards an encounter starts over
  int8_t niku_reset_cancel_flg = 0;  // the next map keeps the bait
  int32_t map_name_idx = 0;          // name on the map's banner
  int32_t map_name_idx2 = 0;         // its second name
  int8_t map_name_pha = 0;           // 0 the banner is off, 1 it fades in
  int32_t map_name_cnt = 0;          // its frame
  int8_t map_name_cancel = 0;        // suppresses the next banner
  int32_t mapNum = 0;                // map x 4 + place of the loaded map
  int8_t map_worp_cnt = 0;           // warps in the map's file
  int32_t map_worp_make_flg = 0;     // they have been given slots
  int32_t scr_x = 0;                 // the view's corner on the map
  int32_t scr_y = 0;                 // likewise
  int32_t view_x = 0;                // where a locked view is
  int32_t view_y = 0;                // likewise
  int32_t view_object_x = 0;         // where it is going
  int32_t view_object_y = 0;         // likewise
  int32_t map_haba = 34;             // tiles in a row of a tile sheet
  int32_t scr_put_dot_size_y = 0;    // no tiles are drawn from this y down
  int32_t v2_scr_chr = 0;            // the character that the view follows
  int32_t scr_now_x = 0;             // where the view is drawn from
  int32_t scr_now_y = 0;             // likewise
};

// The part of it that is kept in the game object.
struct MapSystemState {
  EMapInEveTyp m_MapInEveTyp = EMapInEveTyp::Null;  // entry event of the current map
  bool m_IsEnableAutoEveFadeOutStart = false;       // its automatic event starts faded out
  bool zoom_normal_flg = false;                     // an effect zooms the map in this frame
  int32_t zoom_tx = 0;                              // where the tap target is shown, or -1
  int32_t zoom_ty = 0;
};

}  // namespace cathedrion
