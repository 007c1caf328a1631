#pragma once

#include "data/table_types.h"

// Positions, cursor grids and roulette panels of the menus.
namespace cathedrion::GDAT {

// A row of choice buttons.
struct ChoiceButtonRow {
  int16_t x;  // of the first, within the window
  int16_t width;
  int16_t step;
};

// Layout of n buttons, at row n - 1.
extern const std::array<ChoiceButtonRow, 13> sel_btn_pos_tbl;

// The pictures of a gauge.
struct GaugeStyle {
  int16_t background;
  int16_t fill;
  int16_t fill_x;
  int16_t fill_y;
};

// The gauge styles.
inline constexpr std::array<GaugeStyle, 3> gage_ptn = {
    {{202, 203, 1, 2}, {202, 204, 1, 2}, {672, 671, 0, 0}}};

// HP bar of each party position.
inline constexpr std::array<TablePoint, 3> hpBarDrawPos = {{{364, 517}, {219, 472}, {59, 504}}};

// Percent of the battle's HP-bar offset, by row.
inline constexpr std::array<int16_t, 3> hpBarDrawOfsPos = {121, 112, 120};

// Where a play statistic is kept.
struct PlayRecordRow {
  int16_t variable;
  int16_t form;         // 0 plain, 1 a pair, 2 value + 1, 3 three elements
  int16_t maximum = 0;  // shown after the value, unless it is 0
};

// The rows of the play information.
inline constexpr std::array<PlayRecordRow, 9> jyouhouHensuuTbl = {{{1332, 1},
                                                                   {1260, 1},
                                                                   {1246, 1},
                                                                   {1210, 0},
                                                                   {1221, 0},
                                                                   {1384, 1},
                                                                   {1386, 1},
                                                                   {1173, 0},
                                                                   {1264, 3}}};

// Label of each row of the play information.
extern const std::array<Text, 9> jyouhouStrTbl;

// An icon of the field menu; -1 none.
struct FieldMenuIcon {
  int16_t picture;
  int16_t selected_picture;
  int16_t label;  // entry of `sftKeyTbl`
};

// The icons of the field menu.
extern const std::array<FieldMenuIcon, 10> menu_item_tbl;

// The pictures of a tab.
struct TabIcon {
  int16_t picture;
  int16_t second_picture;  // drawn beside it when above 0
};

// The tabs of each tab set.
extern const std::array<List<TabIcon>, 33> menuTabIconTbl;

// Cursor grids for hardware keys, as rows of cell codes.
extern const std::array<List<List<int16_t>>, 24> hard_key_tbl;

// Column and row of each roulette panel.
inline constexpr std::array<TablePoint, 8> rlt_panel_pos_tbl = {
    {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}};

// The angles of a roulette panel, in degrees.
struct RouletteSector {
  int32_t stop;
  int32_t lower;  // lit strictly between the bounds
  int32_t upper;
};

// The sector of each panel.
inline constexpr std::array<RouletteSector, 8> rlt_stop_arrow_tbl = {{{0, -14, 15},
                                                                      {27, 16, 37},
                                                                      {90, 38, 138},
                                                                      {152, 142, 163},
                                                                      {180, 164, 194},
                                                                      {205, 195, 216},
                                                                      {270, 217, 324},
                                                                      {335, 325, 345}}};

}  // namespace cathedrion::GDAT
