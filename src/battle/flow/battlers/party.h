#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

constexpr int kMaxBattlerHp = 99'999'999;

// What a battler is made from. An enemy's parameters are percents of the level table.
struct BattlerValues {
  bool is_enemy = false;
  int64_t max_hp = 0;
  int64_t hp = 0;
  int max_sp = 0;
  int sp = 0;
  int strength = 0;
  int defence = 0;
  int mind = 0;
  int magic_defence = 0;
  int agility = 0;
  int model = -1;  // as `monster_column::kModel`; negative for a party member
  int status = 0;
  int size = 0;
  int area = 0;
  int level = 0;
  int group_size = 0;  // the enemies that enter together with it
};

// Makes battlers of the party. With `test` it only works out the party's average level.
void PhaBtlInitPlyMake(gameSystem& game, bool test);
// Makes the next battler. With `test` it only writes the resulting parameters into battler 0.
void BtlChrMake(gameSystem& game, BattlerValues values, bool test);

}  // namespace cathedrion
