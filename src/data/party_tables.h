#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/variables.h"

// The party's starting values and stats. Stats are HP, SP, attack, defence, intelligence, speed.
namespace cathedrion::GDAT {

// Variable of the base value of each stat, + character.
inline constexpr std::array<int32_t, 6> stat_idx = {var::kBaseMaxHpLow, var::kBaseMaxMp,
                                                    var::kBaseStr,      var::kBaseVit,
                                                    var::kBaseInt,      var::kBaseSpd};

// Variable of the added value of each stat, then of the weapon and the armour.
inline constexpr std::array<int32_t, 8> add_stat_idx = {
    var::kAddedMaxHpLow, var::kAddedMaxMp, var::kAddedStr,     var::kAddedVit,
    var::kAddedInt,      var::kAddedSpd,   var::kWeaponAttack, var::kArmourDefence};

// Variable of the computed bonus of each stat.
inline constexpr std::array<int32_t, 6> add_stat2_idx = {var::kBonusMaxHpLow, var::kBonusMaxMp,
                                                         var::kBonusStr,      var::kBonusVit,
                                                         var::kBonusInt,      var::kBonusSpd};

// Variable of each attribute level.
inline constexpr std::array<int16_t, 5> zoku_lv_idx = {1057, 1065, 1073, 1081, 1089};

// What a character starts with; -1 none. The spare columns are part of the record but unread.
struct StartingMember {
  int16_t level;  // from 1
  std::array<int16_t, 3> traits;
  std::array<int16_t, 5> equipment;  // of slots 0, 3, 4, 5 and 6
  int16_t spare;
  std::array<int16_t, 7> skills;
  std::array<int16_t, 2> spares;
};

// Starting values of each character.
extern const std::array<StartingMember, 3> init_ply_data;

// Starting attribute levels of each character.
inline constexpr std::array<std::array<int8_t, 5>, 3> init_zoku_data = {
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}};

// Formation row that each character prefers.
inline constexpr std::array<uint8_t, 3> defaultTairetu = {1, 0, 2};

// Each stat at level 0.
inline constexpr std::array<std::array<int16_t, 6>, 1> stat_tbl = {{{30, 0, 0, 0, 0, 11}}};

// What levels add.
struct LevelGrowth {
  int16_t hp_per_level;
  int16_t spare;
  int16_t points_per_five_levels;  // of the other stats
};

// The growth of every character.
inline constexpr LevelGrowth ch_LvupParameter = {5, 0, 1};

// Percent of each stat, by character.
inline constexpr std::array<std::array<int16_t, 6>, 3> lvup_par_tbl = {
    {{100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100}}};

// Correction of each stat, by character.
inline constexpr std::array<std::array<int16_t, 6>, 3> chr_stat_hosei = {
    {{0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, -1}, {-5, 0, 0, 0, 0, 1}}};

}  // namespace cathedrion::GDAT
