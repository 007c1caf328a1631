#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/options.h"

// The options: where they are stored, their order and their texts.
namespace cathedrion::GDAT {

// Element of `sys_save` that holds each option; -1 for a command.
extern const std::array<int16_t, 39> sys_sav_tbl;

// Number of values of each option.
extern const std::array<int8_t, 39> opt_idx_cnt;

// Rows of the option menu: an option, or -1 - group for a heading.
inline constexpr std::array<int8_t, 20> opt_dat_idx = {-1, 1,  2,  0,  -2, 30, 13, 15, 35, -3,
                                                       11, 38, 27, -4, 4,  5,  -5, 26, 24, 37};

// Name of each option; empty for a hidden one.
extern const std::array<Text, 39> opt_idx_str;

// Name of each value of an option.
extern const std::array<List<Text>, 39> opt_dat_str;

// Group headings of the option menu.
extern const std::array<Text, 5> opt_group_str;

// Three description lines for each option.
extern const std::array<Text, 117> opt_setumei_tbl;

// Options of the new-game settings screen.
inline constexpr std::array<int16_t, 4> startOptionTbl = {
    option::kDifficulty, option::kQuality, option::kMoveKeyMode, option::kMessageSpeed};

// A title and a description for each value of a new-game option.
extern const std::array<List<Text>, 4> startOptionSetumei;

}  // namespace cathedrion::GDAT
