#pragma once

#include "data/table_types.h"

// The gacha boxes and their presentation.
namespace cathedrion::GDAT {

// A prize of a box; a box lists its cards, then its relics, then its stickers.
struct GachaPrize {
  int16_t counter;  // n when variable 5200 + n counts the copies drawn, or -1
  int16_t type;     // 0 card, 1 relic, 2 sticker
  int16_t item;     // card, relic or item number
  int16_t copies;
};

// The box of each theme.
extern const std::array<List<GachaPrize>, 5> gatya_box_table;

// Horizontal offset of each result of an 11-prize draw.
inline constexpr std::array<int32_t, 11> gatya_offset_X_11 = {0,    60,  -60,  120, -120, 180,
                                                              -180, 240, -240, 300, -300};

// Horizontal offset of each result of a 10-prize draw.
inline constexpr std::array<int32_t, 10> gatya_offset_X_10 = {40,   -40, 120,  -120, 200,
                                                              -200, 280, -280, 360,  -360};

// Vertical offsets of the same; the results stand in one row.
inline constexpr std::array<int32_t, 11> gatya_offset_Y_11{};
inline constexpr std::array<int32_t, 10> gatya_offset_Y_10{};

// The older draw: its opening effects, the first of its capsule effects (+ the rank) and the
// time before the capsules come, in seconds.
inline constexpr std::array<int32_t, 2> gatya_start_effect = {243, 244};
inline constexpr int32_t gatya_efe_num = 245;
inline constexpr float gatya_start_wait = 3.8f;

// Its prices: one draw, by kind; a series in tickets, then in premium currency for the two
// kinds of series.
inline constexpr std::array<int32_t, 4> gatya_price_tbl = {100, 100, 100, 100};
inline constexpr std::array<int32_t, 3> gatya_10_price_tbl = {10, 1000, 1000};

// Its box, by list entry, read as one sequence: 0 draws from box 1, anything else from box 0.
inline constexpr std::array<std::array<int16_t, 2>, 2> gatya_category_tbl = {{{1, 1}, {0, 0}}};

// The items whose count caps a series, by kind of series; none are listed.
inline constexpr std::array<std::array<int16_t, 0>, 2> gatya_non_weapon_item_list{};

// Object names of the gacha effects.
extern const std::array<AssetName, 21> gatya_efe_names;

// Relics that quests and offers unlock.
inline constexpr std::array<int32_t, 10> questHihouTbl = {8,   12,  15,  14,  19,
                                                          116, 123, 128, 132, 135};

}  // namespace cathedrion::GDAT
