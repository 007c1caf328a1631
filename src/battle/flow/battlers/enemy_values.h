#pragma once

#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/party.h"

namespace cathedrion {

struct gameSystem;

// The percents at which the values of a monster record enter the battle.
struct EnemyRates {
  int hp = 100;
  int sp = 100;
  int strength = 100;  // and mind
  int defence = 100;   // and magic defence
  int agility = 100;
};

// The rates of the chosen difficulty for a record.
EnemyRates DifficultyRates(gameSystem& game, const MonsterRecord& record);
// A difficulty's defence rate, or 100 for a record that cannot be hurt.
int DefenceRate(const MonsterRecord& record, int rate);
// The rate of the arena's current step.
int ArenaRate(gameSystem& game);
// What an enemy is made from, but for its area and the size of its group.
BattlerValues EnemyValues(const MonsterRecord& record, const EnemyRates& rates);
// Turns an enemy's percents into its parameters, by its level, the karmas and the difficulty.
void ScaleEnemyValues(gameSystem& game, BattlerValues& values);

}  // namespace cathedrion
