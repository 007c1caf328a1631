#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/fwd.h"
#include "field/map/cells.h"
#include "field/map/entry_event.h"

namespace cathedrion {

constexpr int kViewCount = 2;
constexpr int kStopAreaLimit = 50;
constexpr int kMapWarpLimit = 102;
constexpr int kMapWarpSize = 11;
constexpr int kAttributeLimit = 5000;
constexpr int ScrViewNull = 9999;  // no view position

// The cells in which one way passes over another.
struct MLCData {
  int32_t mapX = 0;  // top left cell
  int32_t mapY = 0;
  int32_t sizX = 0;  // in cells
  int32_t sizY = 0;
  int32_t height = 0;  // level of the top left cell

  bool IsOn(int mx, int my) const {
    return mx >= mapX && mx < mapX + sizX && my >= mapY && my < mapY + sizY;
  }
};

// What the files of the loaded map hold.
struct MapDataState {
  int16_t map_size_x = 0;  // in cells
  int16_t map_size_y = 0;
  CellGrid<int32_t> map_data{};         // walk code of the base layer, and the cell_bit marks
  CellGrid<int32_t> map_data_put{};     // tile of the base layer; 65535 none
  CellGrid<int16_t> map_ex_data{};      // tile of the first layer under the characters
  CellGrid<int16_t> map_ex_data2{};     // of the second
  CellGrid<int16_t> map_ex_data_hit{};  // their walk codes
  CellGrid<int16_t> map_ex_data2_hit{};
  CellGrid<int16_t> map_ex2_data{};                       // tile of the layer over the characters
  CellGrid<int16_t> mapMoveData{};                        // its phase of bobbing, 0 to 2; -1 none
  std::array<int16_t, kMapColumnLimit> mapMoveChkData{};  // phase of a column's run of tiles
  std::array<bool, kMapColumnLimit> isMapMoveDataUpdateSkip{};  // the next run continues it
  CellGrid<int8_t> map_atr_cnt{};        // characters that hold the cell in this frame
  CellGrid<int8_t> map_dat_height{};     // level of the cell
  CellGrid<int8_t> map_dat_heightMLC{};  // its level in a crossing; 0 none
  CellGrid<int8_t> map_emy_data{};       // its encounter area
  int16_t map_emy_flg = 0;               // the map has a file of those
  int32_t map_emy_data_x_st = 0;         // the cells which that covers
  int32_t map_emy_data_x_ed = 0;
  int32_t map_emy_data_y_st = 0;
  int32_t map_emy_data_y_ed = 0;
  std::array<std::array<int16_t, 4>, kStopAreaLimit> scr_stop{};  // left, top, right, bottom pixel
  int8_t scr_stop_cnt = 0;  // stop areas: the rectangles in which the view scrolls
  std::array<std::array<int8_t, kMapWarpSize>, kMapWarpLimit> map_worp{};  // as the file has them
  int8_t map_worp_cnt = 0;                           // warps in the map's file
  int8_t map_worp_make_flg = 0;                      // they have been given slots
  std::array<int16_t, kAttributeLimit> chgWlk{};     // walk code of each tile; -1 beyond the file
  int16_t chgWlkCnt = 0;                             // tiles in the attribute file
  std::array<int16_t, kAttributeLimit> atrWlkSta{};  // first walk code of each tile_kind
  std::array<int16_t, kAttributeLimit> atrWlk{};     // the code at which it ends
  std::array<int16_t, kAttributeLimit> atrWlkCnt{};  // how many it has
  int16_t atrWlkStiStart = 0;                        // first code of the stairs
  int32_t atrCnt_hedge_hit = 0;                      // codes that block half a cell
  int32_t atrCnt_L_hit = 0;                          // three quarters
  int32_t atrCnt_blk_hit = 0;                        // one quarter
  int32_t map_hit_base = 0;  // base code of the cell that `map_data_get` read last
  int32_t map_hit_umi = 0;   // 1 when that cell is sea
  int32_t map_haba = 34;     // tiles in a row of a tile sheet
  int32_t scr_loop_flg = 0;  // the map has no edge
};

// The one or two views of the map, in map pixels unless they say otherwise.
struct MapViewState {
  using PerView = std::array<int32_t, kViewCount>;
  PerView v2_scr_x{}, v2_scr_y{};  // the corner that is drawn
  PerView v2_scr_min_x{}, v2_scr_min_y{}, v2_scr_max_x{}, v2_scr_max_y{};  // scroll limits
  PerView v2_scr_put_size_x{}, v2_scr_put_size_y{};                        // size in cells
  PerView v2_scr_put_dot_size_x{}, v2_scr_put_dot_size_y{};                // size in pixels
  PerView v2_scr_ofs_x{}, v2_scr_ofs_y{};                                  // place on the screen

  // The same, of the view being worked on.
  int32_t scr_x = 0, scr_y = 0;
  int32_t scr_min_x = 0, scr_min_y = 0, scr_max_x = 0, scr_max_y = 0;
  int32_t scr_put_size_x = 0, scr_put_size_y = 0;
  int32_t scr_put_dot_size_x = 0, scr_put_dot_size_y = 0;
  int32_t scr_ofs_x = 0, scr_ofs_y = 0;
  int32_t scr_now_x = 0, scr_now_y = 0;    // the corner that it is heading for
  int32_t mini_scr_x = 0, mini_scr_y = 0;  // corner of the mini map's view, kept with the scroll's
  int32_t v2_scr_chr = 0;                  // the character that it follows

  // Room kept for each view that nothing fills: the corner of its mini map, the mini map's size in
  // cells and in pixels, the corner that the view heads for, its last step and the corner drawn
  // before it.
  PerView v2_mini_scr_x{}, v2_mini_scr_y{};
  PerView v2_mini_scr_put_size_x{}, v2_mini_scr_put_size_y{};
  PerView v2_mini_scr_put_dot_size_x{}, v2_mini_scr_put_dot_size_y{};
  PerView v2_scr_now_x{}, v2_scr_now_y{};
  PerView v2_add_scr_x{}, v2_add_scr_y{};
  PerView v2_old_scr_x{}, v2_old_scr_y{};

  int32_t next_sroll_init = 0;     // frames for which the view jumps to its target
  int32_t scr_stop_idx = 0;        // the stop area in force; -1 on a fresh map
  int8_t map_stop_err_flg = 0;     // the area is narrower than the screen; 2 at the map's left edge
  int16_t map_stop_err_sizex = 0;  // the screen's width in cells, then
  int16_t map_stop_err_ofx = 0;    // half of what the area lacks
  int8_t map_continue_flg = 0;     // a saved game's views are set up afresh
  int32_t mini_map_put_size_x = 0, mini_map_put_size_y = 0;  // reach of the mini map, in cells

  int32_t view_x = 0, view_y = 0;                // where a script holds the view
  int32_t view_object_x = 0, view_object_y = 0;  // where its step ends
  int32_t view_spd = 0;                          // pixels in a frame
  int32_t view_start_x = 0, view_start_y = 0;    // where an eased step began
  int32_t view_time = 0, view_count = 0;         // its frames, and those gone by
  int32_t map_jamp_flg = 0;                      // a script put the view in place without scrolling

  int32_t movTim = 0;                       // clock of the bobbing tiles
  std::array<int32_t, 3> pingPongValue{};   // their offset in each phase
  std::array<int16_t, 233> chr_sort_tbl{};  // characters and followers from back to front
};

// Values of `map_effect_mode`.
namespace map_effect {
constexpr int kNone = 0;
constexpr int kIntoBattle = 1;  // the transition leads into a battle; the controls are hidden
constexpr int kMenuWarp = 2;
}  // namespace map_effect

struct MapState : MapDataState, MapViewState {
  int32_t map_rewrite_flg = 0;             // the view must be drawn afresh
  int32_t map_effect_mode = 0;             // a `map_effect`: what the transition leads to
  int8_t fldNum = 0;                       // map whose pictures are loaded, or -1
  int8_t plaNum = 0;                       // its place, or -1
  int32_t mapNum = 0;                      // map x 4 + place of the loaded map
  int32_t OldmapNum = 0;                   // the same, once its load is over
  int16_t null_parts_map_num = 0;          // the map whose tile fills empty cells
  int8_t enco_chk_flg = 0;                 // an encounter is to be tested for
  bool cameraClearSetFlg = false;          // the field's camera is to clear to a colour again
  bool earaLordBackDraw = false;           // the backdrop of an area is being loaded
  bool isKyotenInitThrough = false;        // the next map opens no menu
  int8_t encounter_init_flg = 0;           // the count towards an encounter starts over
  int8_t niku_reset_cancel_flg = 0;        // the next map keeps the bait
  int32_t map_name_idx = 0;                // name on the map's banner
  int32_t map_name_idx2 = 0;               // its second name
  int8_t map_name_pha = 0;                 // 0 the banner is off, 1 it fades in
  int32_t map_name_cnt = 0;                // its frame
  int8_t map_name_cancel = 0;              // suppresses the next banner
  int8_t map_name_alpha = 0;               // its opacity
  int16_t map_name_x = 0, map_name_y = 0;  // its place
  int16_t map_name_pos_x = 0, map_name_pos_x2 = 0;  // how far its lines have to slide
  int32_t map_disp_col = 0;                         // its colour
  int16_t map_disp_col_time = 0;                    // the clock of that
  int16_t bk_HenMsgGamNum = 0;                      // the last battle that a message called for
};

// The part of it that is kept in the game object.
struct MapSystemState {
  EMapInEveTyp m_MapInEveTyp = EMapInEveTyp::Null;  // entry event of the current map
  bool m_IsEnableAutoEveFadeOutStart = false;       // its automatic event starts faded out
  bool zoom_normal_flg = false;                     // an effect zooms the map in this frame
  int32_t zoom_tx = 0, zoom_ty = 0;                 // where the tap target is shown, or -1

  std::vector<MLCData> MLCDataTbl;                     // the map's crossings
  CellGrid<int16_t> map_data_MLC1{}, map_data_MLC2{};  // the tiles of their upper way
  bool m_IsDrawMapMLC = false;                         // those were drawn in this frame
  bool isMapLigthFlash = false;                        // the map's lights closed the draw layer

  bool map_loop_worp_flg = false;                   // a wrap round the map is being carried out
  bool m_IsMapLoopH = false, m_IsMapLoopV = false;  // the player has wrapped round the map
  bool m_IsMapLoopAfterH = false, m_IsMapLoopAfterV = false;  // the place of that is noted
  int32_t m_MapLoopAfterPosX = 0, m_MapLoopAfterPosY = 0;     // where they came out

  int32_t scrViewX = ScrViewNull, scrViewY = ScrViewNull;  // the last aim of a view move
  int32_t m_ViewMoveX = 0, m_ViewMoveY = 0;                // how far the event camera is from home
  engine::Vec2 m_ViewPosition{}, m_TargetViewPosition{};   // of a straight view move
  float m_ViewSpeed = 0;                                   // its pixels in a frame
  int32_t m_ViewIdx = 0;                                   // its view_mover

  std::array<int32_t, 2> file_cash_buff_size{};  // bytes that `file_cash_set` left, by cache slot
};

}  // namespace cathedrion
