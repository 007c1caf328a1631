#pragma once

#include "data/table_types.h"

// Checks, colours and portraits of event scripts and messages.
namespace cathedrion {

// The range into which a script store is forced.
struct VariableLimits {
  int16_t variable;
  int16_t minimum;
  int16_t maximum;
};

// Variables with a range: the trust values.
inline constexpr std::array<VariableLimits, 4> hensu_min_max_chk_tbl = {
    {{20, 0, 100}, {21, 0, 100}, {22, 0, 100}, {23, 0, 100}}};

// Event numbers that the event-flag check refuses.
inline constexpr std::array<int16_t, 4> flg_eve_sys_set_cancel_tbl = {112, 113, 115, -1};

// What an entered name may not contain.
extern const std::array<Text, 6> checkName;

// Script flag that keeps the ride state of each vehicle.
inline constexpr std::array<int16_t, 4> world_ride_map_flg_idx_tbl = {138, 54, 58, 146};

// Maps whose treasure boxes move.
inline constexpr std::array<List<int32_t>, 0> tbox_move_tbl = {};

// Base parameter of each character-making check.
inline constexpr std::array<uint8_t, 3> tbl_make_base = {20, 2, 4};

// Make flag of each character-making check.
inline constexpr std::array<uint8_t, 3> tbl_make_makFlg = {1, 2, 0};

// Orders of a shuffled choice; the fourth option stays last.
extern const std::array<std::array<uint8_t, 4>, 8> rnd_sel_tbl;

// The power of ten that pads a number to d digits.
inline constexpr std::array<int32_t, 8> num_keta_tbl = {0,     10,     100,     1000,
                                                        10000, 100000, 1000000, 10000000};

// Colour of each text colour code.
inline constexpr std::array<int32_t, 16> col_tbl = {
    0xFFFFFF, 0xFFFFFF, 0xFF0000, 0x00CCFF, 0xFFFFFF, 0x3B1D88, 0xFFA200, 0xFF92D5,
    0xF728FF, 0x00FF22, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// Colour of each speaker on the name plate.
inline constexpr std::array<int32_t, 14> chr_name_col = {};

// Colour of the top message line, by kind.
inline constexpr std::array<int32_t, 6> top_msg_col_tbl = {0xFFFFFF, 0xFFFF00, 0xFFB400,
                                                           0x00FF72, 0x00FFD2, 0xFF0000};

// Body pattern of each portrait character.
inline constexpr std::array<int16_t, 11> stat_bup_start_tbl = {2033, 2087, 2141, 2195, 2249, 2303,
                                                               2357, 2411, 2465, 2519, 2573};

// First pattern (column 0) and set number (column 2) of each portrait set.
extern const std::array<std::array<int16_t, 5>, 12> bup_num_tbl;

// Pattern of each face part, counted from the body pattern.
extern const std::array<int16_t, 52> face_ptn_ofs_tbl;

// Where the face parts go, in pixels from the body's corner.
struct FacePosition {
  int16_t eye_x;
  int16_t eye_y;
  int16_t mouth_x;
  int16_t mouth_y;
};

// Face position of each portrait character.
extern const std::array<FacePosition, 11> face_pos_tbl;

// A face part that is drawn away from its usual place.
struct SpecialFacePosition {
  int16_t character;  // portrait character + 2
  int16_t part;       // pattern offset
  int16_t x;
  int16_t y;
};

// The face parts with a place of their own.
inline constexpr std::array<SpecialFacePosition, 1> tokusyu_face_pos_data = {{{5, 31, 217, 178}}};

// A face; type 0 draws no part.
struct Expression {
  uint8_t eyes;
  uint8_t mouth;
};

// Expressions of the menu portraits.
inline constexpr std::array<Expression, 9> hyoujyou_set = {
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {16, 17}, {17, 6}, {37, 0}}};

// Horizontal offset of each menu portrait.
inline constexpr std::array<uint8_t, 5> chara_offset = {45, 45, 105, 70, 45};

}  // namespace cathedrion
