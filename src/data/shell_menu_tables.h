#pragma once

#include "data/table_types.h"

// Secret-room boosts, missions, warp lists and altar offers.
namespace cathedrion {

constexpr int kBoostCount = 17;
constexpr int kMissionCount = 100;
constexpr int kAltarOfferCount = 20;

// Name of each secret-room boost.
extern const std::array<Text, kBoostCount> himitu_name_tbl;

// Label of each level of a boost; a boost with one label cannot be switched.
extern const std::array<List<Text>, kBoostCount> himitu_button_text_tbl;

// One or two description lines of each boost.
extern const std::array<List<Text>, kBoostCount> himitu_setumei_tbl;

// Base price of each boost in the premium currency.
inline constexpr std::array<int32_t, kBoostCount> himitu_point_tbl = {
    300, 300, 400, 400, 1500, 800, 300, 300, 1000, 3000, 520, 1480, 3040, 4560, 6080, 7600, 500};

// Highest level or count of each boost.
inline constexpr std::array<int32_t, kBoostCount> himitu_buy_max_tbl = {4, 4, 3, 3, 2, 3, 10, 99, 1,
                                                                        2, 1, 1, 1, 1, 1, 1,  1};

// Element of `sys_save` that holds the level bought.
inline constexpr std::array<int32_t, kBoostCount> himitu_open_tbl = {
    268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 304};

// Element of `sys_save` that holds the value in force.
inline constexpr std::array<int32_t, kBoostCount> himitu_save_tbl = {
    284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 303};

// Map points whose visit lowers the price of opening every labyrinth.
inline constexpr std::array<int32_t, 13> himitu_map_bit_tbl = {5,  6,  7,  8,  9,  10, 11,
                                                               12, 13, 14, 15, 16, 18};

// Discount on a theme's rare pack for each of its rare prizes already drawn.
inline constexpr std::array<int32_t, 5> gatya_point_sub_tbl = {40, 80, 120, 160, 200};

// What opens the gacha box of each theme.
inline constexpr std::array<VariableGate, 5> gatya_open_tbl = {
    {{1, 0}, {2, 5}, {2, 110}, {3, 50}, {4, 100}}};

// Frames that each gacha result presentation waits.
inline constexpr std::array<int32_t, 5> gatya_efe_wait_tbl = {100, 100, 100, 100, 100};

// An achievement and its reward.
struct PanelMission {
  int32_t prerequisite;  // mission number, -1 none
  int32_t reward_type;   // 0 coins, 1 card, 2 relic, 4 premium currency, otherwise a sticker
  int32_t reward_id;     // -1 when the type needs none
  int32_t reward_amount;
  int32_t goal;  // progress that clears it
};

// The achievements, by mission number.
extern const std::array<PanelMission, kMissionCount> jisseki_data_tbl;

// Map numbers of the labyrinths in the warp list and the encyclopedia.
inline constexpr std::array<int32_t, 14> dungeon_zukan_tbl = {4,  5,  6,  7,  8,  9,  10,
                                                              11, 12, 13, 14, 15, 16, 18};

// List value of each row of `dungeon_zukan_tbl`.
inline constexpr std::array<int32_t, 14> warp_dungeon_tbl = {1, 2, 3,  4,  5,  6,  7,
                                                             8, 9, 10, 11, 12, 13, 15};

// Warp destination of each position of the warp menu.
inline constexpr std::array<int32_t, 20> escape_idx_tbl = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                           10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Where a warp puts the party: at cell * 60 + offset. A row whose map is 9999 leads to a run of
// `map_escape_ex_tbl`: its cell x is the first row of the run and its cell y the count.
struct WarpArrival {
  int16_t map;
  int16_t cell_x;
  int16_t cell_y;
  int16_t offset_x;
  int16_t offset_y;
  int16_t facing;
  int16_t next_area;  // area name that an escape leaves behind; -1 keeps it
};

// Arrival place of each warp destination.
extern const std::array<WarpArrival, 23> map_escape_tbl;

// World-map point - 1 that each row of `map_escape_ex_tbl` serves; no row leads there yet.
inline constexpr std::array<int8_t, 0> map_escape_ex_idx_tbl = {};

// Escape exits that depend on the world-map point.
inline constexpr std::array<WarpArrival, 0> map_escape_ex_tbl = {};

// For each warp point, 1 when its vehicles are parked at the first destination's cells instead.
inline constexpr std::array<int8_t, 23> mapKaisouTbl = {};

// Warp restrictions: no destination is redirected.
inline constexpr std::array<List<int16_t>, 0> rura_seigen_tbl = {};

// Icon pattern of the warp button, by map.
inline constexpr ShortTable<int32_t, 19> map_button_icon_tbl = {
    {85, 85, 449, 457, 450, 448, 455, 452, 451, 454, 453, 450, 452, 448, 455, 454, 451, 451, 452},
    450};

// A pin of the warp map.
struct WorldPoint {
  int32_t x;
  int32_t y;
  int32_t flag1;
  int32_t flag2;
};

// Pins of the warp map, by destination.
extern const std::array<WorldPoint, 23> world_point_table;

// Script variables that name the next destination.
inline constexpr std::array<int32_t, 2> mokutekiChkHensuuTbl = {420, 92};

// Maps of the monster encyclopedia, in list order.
inline constexpr std::array<int32_t, 15> zukan_map_tbl = {4,  5,  6,  7,  8,  9,  10, 11,
                                                          12, 13, 14, 19, 15, 16, 18};

// Icon of each section heading of the encyclopedia.
inline constexpr std::array<int32_t, 16> zukan_label_icon_tbl = {
    457, 450, 448, 455, 452, 451, 454, 453, 450, 452, 448, 452, 455, 454, 451, 85};

// Quests that count as offers.
inline constexpr std::array<int32_t, 9> offer_quest_tbl = {136, 145, 147, 151, 158,
                                                           161, 162, 163, 164};

// Icon pattern of each button of the shop hub.
inline constexpr std::array<int32_t, 6> kakin_btn_tbl = {825, 0, 826, 827, 828, 0};

// Caption pattern of each button of the shop hub.
inline constexpr std::array<int32_t, 6> kakin_btn_tbl2 = {829, 0, 830, 831, 832, 833};

// Kind of each pad option.
inline constexpr std::array<int8_t, 3> icade_opt_typ_tbl = {0, 1, 1};

// Number of settings of each pad option.
inline constexpr std::array<int8_t, 3> icade_opt_idx_cnt = {2, 1, 1};

// Element of `sys_save` of each pad option.
inline constexpr std::array<int8_t, 4> icade_opt_syssave_idx = {101, 102, 103, 0};

// Key bit of each list row: the free keys 14 to 31.
inline constexpr auto key_def_tbl = [] {
  std::array<int64_t, 18> bits{};
  for (std::size_t row = 0; row < bits.size(); ++row) bits[row] = int64_t{1} << (14 + row);
  return bits;
}();

// Base cost of each altar offer.
inline constexpr std::array<int32_t, kAltarOfferCount> saidan_sp_tbl = {
    1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};

// Two caption lines for each altar offer.
extern const std::array<Text, 40> saidan_name_tbl;

// Labyrinth steps in which the header buttons can be selected.
inline constexpr std::array<uint8_t, 7> headerSelectPha = {4, 8, 12, 14, 16, 19, 26};

// A picture inside a line of text.
struct InlineIcon {
  int32_t pattern;
  int32_t scale;  // percent
};

// Icons that a labyrinth event line can show.
inline constexpr std::array<InlineIcon, 6> kaiwaIconTbl = {
    {{92, 40}, {258, 40}, {271, 69}, {272, 69}, {273, 69}, {259, 40}}};

// A small jump, in units of 1/4096 pixel.
struct Hop {
  int32_t speed;    // upwards, at the start
  int32_t gravity;  // taken off the speed each frame
};

// Hops of portraits in labyrinth events, by kind.
inline constexpr std::array<Hop, 6> bup_pyon_spd_tbl = {{{16384, 4096},
                                                         {32768, 16384},
                                                         {67584, 18432},
                                                         {100352, 26624},
                                                         {149504, 36864},
                                                         {49152, 32768}}};

}  // namespace cathedrion
