#pragma once

#include "data/table_types.h"

// Digit pictures, tints and label colours.
namespace cathedrion::GDAT {

// The pictures of a set of digits.
struct DigitSet {
  int16_t scale;  // percent, for tinted digits
  int16_t spare;
  int16_t zero;  // digit d is zero + d
  int16_t plus;
  int16_t minus;
};

// Pictures of each image set.
extern const std::array<DigitSet, 6> num_size_tbl2;

// The size of untinted digits.
struct DigitSpacing {
  int16_t scale;    // percent
  int16_t advance;  // pixels
};

// Spacing of each image set.
inline constexpr std::array<DigitSpacing, 6> num_size_tbl = {
    {{50, 12}, {50, 8}, {50, 13}, {50, 10}, {50, 12}, {50, 12}}};

// The pictures of digits that are drawn in a colour.
struct ColouredDigits {
  int16_t zero;
  int16_t plus;
  int16_t minus;
};

// Digits of colour c, at row c - 1. The red digits and signs, and the blue digits, would stand
// on pictures 13 to 35, but screens draw the volume bar, the badges, the loading figure and its
// caption, the tap marker, the next-area button, the quest tab, the bookmark portrait, the easy
// mark, the event point icon, the offer icon and the next-destination mark by numbers in that
// run, so they have pictures of their own from 370; the blue signs keep 37 and 38. The green
// minus is 51: 50 is the green plus, and a minus drawn with it would show a negative number as
// positive.
inline constexpr std::array<ColouredDigits, 3> num_col_chg_tbl = {
    {{370, 381, 382}, {383, 37, 38}, {39, 50, 51}}};

// The same for the large image set.
inline constexpr std::array<ColouredDigits, 3> num_col_chg_tbl_L = num_col_chg_tbl;

// Horizontal offset of each digit, by image set.
extern const std::array<std::array<int16_t, 10>, 6> miniNumOfsX;

// Tint of each number colour.
inline constexpr std::array<int32_t, 10> ptn_col_tbl = {0xFFFFFF, 0xFF7D7D, 0x4BD0FF, 0x4BFF4B,
                                                        0xFFFF00, 0x808080, 0x00FFFF, 0xFF0000,
                                                        0x00FF00, 0x808000};

// Tint of each number colour in battle.
inline constexpr std::array<int32_t, 10> btl_ptn_col_tbl = {0xFFFFFF, 0xFF7D7D, 0x4BD0FF, 0x4BFF4B,
                                                            0xFFFF00, 0x800080, 0xFF4500, 0xFF0000,
                                                            0x00FF00, 0x808000};

// Picture of a dash, by colour and style: the minus signs of the white, red and blue digits.
inline constexpr std::array<std::array<int32_t, 3>, 3> minus_img = {
    {{12, 12, 12},
     {num_col_chg_tbl[0].minus, num_col_chg_tbl[0].minus, 12},
     {num_col_chg_tbl[1].minus, num_col_chg_tbl[1].minus, 12}}};

// A colour with channels from 0 to 1.
struct EffectColour {
  float r;
  float g;
  float b;
  float a;
};

// Colours of the effects that messages create: white, yellow, cyan, black.
inline constexpr std::array<EffectColour, 4> efe_color_tbl = {
    {{1, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}}};

// Text colour of each label code.
inline constexpr std::array<int32_t, 3> labelStrColorTbl = {0xFFFF00, 0xB9C42F, 0xFD7E00};

// The full-width digits.
extern const std::array<Text, 10> num_str_large;

// The plain digits.
extern const std::array<Text, 10> num_str_small;

// The minus sign, plain and full-width.
inline constexpr std::array<Text, 2> minus_str = {u"-", u"－"};

// The plus sign, plain and full-width.
inline constexpr std::array<Text, 2> plus_str = {u"+", u"＋"};

}  // namespace cathedrion::GDAT
