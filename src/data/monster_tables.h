#pragma once

#include "data/table_types.h"

// Monsters, their groups and their stats.
namespace cathedrion::GDAT {

constexpr int kMonsterCount = 410;
constexpr int kMonsterGroupCount = 450;
constexpr int kEnemyModelCount = 58;
constexpr int kEnemySideAreas = 6;  // row * 2 + column

// What a monster looks like; its stats are in the monster data file.
struct MonsterRow {
  int16_t picture;  // model | colour variant << 8
  int16_t size;     // size class
  int16_t scale;    // percent
  int16_t level;
  int16_t element;
  int16_t race;

  constexpr int model() const { return picture & 0xFF; }
  constexpr int variant() const { return picture >> 8 & 0xFF; }
};

// The monsters, by id.
extern const std::array<MonsterRow, kMonsterCount> monster_dat_tbl2;

// Name of each monster; empty where an id has none.
extern const std::array<Text, 412> monster_name_tbl;

// Skill slots of skill set n, at row n - 1; 999 is an empty slot.
extern const std::array<std::array<int16_t, 5>, 401> monster_skill_tbl;

// The monster in each area of a group; -1 none.
extern const std::array<std::array<int16_t, kEnemySideAreas>, kMonsterGroupCount> monster_group_tbl;

// Groups of the battle squares, by labyrinth and floor.
extern const std::array<List<List<int16_t>>, 19> map_monster_group_tbl;

// Groups of the strong-battle and event squares, by labyrinth and floor.
extern const std::array<List<List<int16_t>>, 20> map_elite_group_tbl;

// Bosses of the floors before the last, by labyrinth and floor; -1 none.
extern const std::array<List<List<int16_t>>, 19> map_chuu_boss_group_tbl;

// Bosses of the last floor, by labyrinth.
extern const std::array<List<int16_t>, 19> map_boss_group_tbl;

// Base stats by level: HP, strength, defence, magic, magic defence, agility, experience, gold.
extern const std::array<std::array<int16_t, 8>, 100> emy_stat_tbl;

// Growth of each stat for a level above 99.
inline constexpr std::array<float, 8> emy_lv100_parameter = {180, 12, 1, 4, 0.8f, 6.3f, 25, 36};

// Monsters whose turns count how long fallen enemies have been down.
inline constexpr std::array<int16_t, 6> mon_no_tbl = {238, 239, 240, 259, 260, 262};

// Percent of enemy HP and SP, by difficulty.
inline constexpr std::array<int16_t, 4> game_lv_late = {80, 100, 100, 100};

// Percent of enemy strength and magic, by difficulty.
inline constexpr std::array<int16_t, 4> game_lv_def_late = {100, 100, 100, 100};

// Percent of enemy defences and agility, by difficulty.
inline constexpr std::array<int16_t, 4> game_lv_spd_late = {100, 100, 100, 100};

}  // namespace cathedrion::GDAT
