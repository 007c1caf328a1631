/*
 * Works out an enemy's parameters in two stages. EnemyValues multiplies the columns of a monster
 * record by a set of rates, and its results are mostly still percents. ScaleEnemyValues turns
 * those into amounts through the level table, then applies the karmas and lastly the mercies. The
 * group size has to be filled in between the stages, because the karma step reads it. Divisions
 * are whole-number ones that drop the remainder at each step, so changing the order can change the
 * results.
 */
#include "battle/flow/battlers/enemy_values.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/party.h"
#include "data/monster_tables.h"
#include "labyrinth/services/karma.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The value of the difficulty flag at which ApplyMercies weakens every battle.
constexpr int kBeginnerDifficulty = 0;

// Effects are added, not compounded: two karmas worth 10 each give 20. The sum serves as a percent
// for HP but as plain points for agility.
int SumOfKarmas(gameSystem& game, std::initializer_list<int> karmas) {
  int sum = 0;
  for (int id : karmas) sum += karma_kouka_chk(game, id);
  return sum;
}

// The strong enemy test comes first, so a battle that is both strong and a boss battle uses the
// strong enemy karmas. HP changes gather in one percent that is applied once at the end, while
// agility and strength change at once by points.
void ApplyKarmas(gameSystem& game, BattlerValues& values) {
  int hp_percent = 0;
  if (IsStrongEnemyBattle(game)) {
    hp_percent = SumOfKarmas(game, {karma::kStrongEnemyHp1, karma::kStrongEnemyHp2});
    values.agility += SumOfKarmas(game, {karma::kStrongEnemySpeed1, karma::kStrongEnemySpeed2});
    // A band of three is weaker one by one, and one that stands alone is stronger.
    if (values.group_size == 3) hp_percent -= 15;
    // Without karmas, a lone strong enemy of 1000 HP ends at 1200, and each of a band of three at
    // 850.
    if (values.group_size == 1) {
      hp_percent += 20;
      values.agility += 6;
      values.strength += 4;
    }
  } else if (IsBossBattle(game)) {
    hp_percent = SumOfKarmas(game, {karma::kBossHp1, karma::kBossHp2});
    values.agility += SumOfKarmas(game, {karma::kBossSpeed1, karma::kBossSpeed2});
  } else {
    hp_percent = SumOfKarmas(game, {karma::kEnemyHp1, karma::kEnemyHp2, karma::kEnemyHp3});
    values.agility +=
        SumOfKarmas(game, {karma::kEnemySpeed1, karma::kEnemySpeed2, karma::kEnemySpeed3});
  }
  values.max_hp += values.max_hp * hp_percent / 100;
}

// The first squares of a run, and every battle of a beginner, are gentler.
void ApplyMercies(gameSystem& game, BattlerValues& values) {
  constexpr int kLastGentleColumn = 4;
  const auto& app = game.gameLibWork;
  const int column = app.scr_hensu[var::kLabyrinthColumn];
  if (app.scr_hensu[var::kLabyrinthFloor] == 0 && app.scr_hensu[var::kMap] != kTutorialMap &&
      column <= kLastGentleColumn) {
    // HP rises from 50 percent in column 0 to 90 percent in column 4, so 1000 HP in column 2
    // becomes 700. A beginner's cut comes on top: 1000 HP in column 0 becomes 500, then 350, and
    // strength loses 3 in total.
    values.max_hp = values.max_hp * (column + 5) / 10;
    values.strength -= 1;
  }
  if (app.scr_flg[flag::kDifficulty] == kBeginnerDifficulty) {
    values.max_hp = values.max_hp * 7 / 10;
    values.strength -= 2;
  }
}

}  // namespace

// Levels below 0 use the first row. Past the last row the value grows in a straight line, with the
// fraction dropped: from 500, a growth of 2.5 over 3 levels gives 507. At 150 percent that comes
// to 760.
int64_t BtlEmyDataGet(int64_t percent, int level, int column) {
  const int last_level = std::ssize(GDAT::emy_stat_tbl) - 1;
  int value = GDAT::emy_stat_tbl[std::clamp(level, 0, last_level)][column];
  if (level > last_level)
    value += static_cast<int>(GDAT::emy_lv100_parameter[column] * (level - last_level));
  return percent * value / 100;
}

int BtlEmyNanidoChangeStatusGet(gameSystem& game, int /*level*/, int rate, int /*flag*/) {
  // The upper limit comes from game_lv_late alone, so the other two tables must have at least as
  // many entries.
  const int difficulty = std::clamp<int>(game.gameLibWork.scr_flg[flag::kDifficulty], 0,
                                         GDAT::game_lv_late.size() - 1);
  switch (rate) {
    case difficulty_rate::kHp: return GDAT::game_lv_late[difficulty];
    case difficulty_rate::kSpeed: return GDAT::game_lv_spd_late[difficulty];
    case difficulty_rate::kStrength: return GDAT::game_lv_def_late[difficulty];
    default: return 100;
  }
}

// There are three rates for five values: skill points share the HP rate, and defence takes the
// speed rate unless DefenceRate holds it at 100.
EnemyRates DifficultyRates(gameSystem& game, const MonsterRecord& record) {
  const auto rate = [&](int kind) {
    return BtlEmyNanidoChangeStatusGet(game, record[monster_column::kLevel], kind);
  };
  return {.hp = rate(difficulty_rate::kHp),
          .sp = rate(difficulty_rate::kHp),
          .strength = rate(difficulty_rate::kStrength),
          .defence = DefenceRate(record, rate(difficulty_rate::kSpeed)),
          .agility = rate(difficulty_rate::kSpeed)};
}

// ScaleEnemyValues recognises kImpenetrable by its exact value after the rates are applied, so the
// difficulty must not scale it.
int DefenceRate(const MonsterRecord& record, int rate) {
  return record[monster_column::kDefence] == kImpenetrable ? 100 : rate;
}

// Step 0 gives 100 percent and step 5 gives 140.
int ArenaRate(gameSystem& game) { return 100 + 8 * game.gameLibWork.scr_hensu[var::kArenaStep]; }

// HP is multiplied in 64 bits, as a large HP times its rate may not fit in 32. Mind follows the
// strength rate and magic defence the defence rate. A column of 250 at a rate of 80 gives 200.
BattlerValues EnemyValues(const MonsterRecord& record, const EnemyRates& rates) {
  const auto scaled = [&](int column, int rate) { return record[column] * rate / 100; };
  const int64_t hp = int64_t{record[monster_column::kHp]} * rates.hp / 100;
  const int sp = scaled(monster_column::kSp, rates.sp);
  return {.is_enemy = true,
          .max_hp = hp,
          .hp = hp,
          .max_sp = sp,
          .sp = sp,
          .strength = scaled(monster_column::kStrength, rates.strength),
          .defence = scaled(monster_column::kDefence, rates.defence),
          .mind = scaled(monster_column::kMind, rates.strength),
          .magic_defence = scaled(monster_column::kMagicDefence, rates.defence),
          .agility = scaled(monster_column::kAgility, rates.agility),
          .model = record[monster_column::kModel],
          .size = record[monster_column::kSize],
          .level = record[monster_column::kLevel]};
}

void ScaleEnemyValues(gameSystem& game, BattlerValues& values) {
  // The raised level is stored back into the values as well as used for the table lookups below.
  const int level = values.level += game.gameLibWork.scr_hensu[var::kSquareRounds];
  // For an impenetrable enemy the record's HP is a plain amount, not a percent of the level table,
  // and the defence mark must survive. Karmas and mercies still change that HP.
  if (values.defence != kImpenetrable) {
    values.max_hp = BtlEmyDataGet(values.max_hp, level, level_column::kHp);
    values.defence = BtlEmyDataGet(values.defence, level, level_column::kDefence);
  }
  values.strength = BtlEmyDataGet(values.strength, level, level_column::kStrength);
  values.mind = BtlEmyDataGet(values.mind, level, level_column::kMind);
  values.magic_defence = BtlEmyDataGet(values.magic_defence, level, level_column::kMagicDefence);
  values.agility = BtlEmyDataGet(values.agility, level, level_column::kAgility);
  ApplyKarmas(game, values);
  ApplyMercies(game, values);
  // This comes last so that the enemy starts with full HP after every change to the maximum.
  values.hp = values.max_hp;
}

std::array<int, 5> GetBtlEmyStatOfs(int /*area*/, int /*size*/) { return {}; }

bool IsBtlEmyStatusUwanose(int /*size*/, int /*monster*/) { return false; }

}  // namespace cathedrion
