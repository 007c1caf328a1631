#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// The handicaps that a run may take on for a larger reward.

// The effects of karma.
namespace karma {
constexpr int kEnemyHp1 = 1;
constexpr int kEnemyHp2 = 2;
constexpr int kEnemyHp3 = 3;
constexpr int kEnemyDamage = 4;
constexpr int kEnemyDamage2 = 5;
constexpr int kEnemyDamage3 = 6;
constexpr int kEnemySpeed1 = 7;
constexpr int kEnemySpeed2 = 8;
constexpr int kEnemySpeed3 = 9;
constexpr int kStartWeakness = 10;
constexpr int kStartWeakness2 = 11;
constexpr int kStartSlowness = 12;
constexpr int kStartSlowness2 = 13;
constexpr int kLessGold1 = 14;
constexpr int kLessGold2 = 15;
constexpr int kLessGold3 = 16;
constexpr int kLessExperience1 = 17;
constexpr int kLessExperience2 = 18;
constexpr int kLessExperience3 = 19;
constexpr int kPoorRest = 20;
constexpr int kDearerChange = 21;
constexpr int kThorns = 22;  // this and the next three each add two obstacles to the deck
constexpr int kBurns = 23;
constexpr int kSmiles = 24;
constexpr int kTimeBombs = 25;
constexpr int kStartPoison = 26;
constexpr int kStartPoison2 = 27;
constexpr int kMoreStrongEnemies1 = 28;
constexpr int kMoreStrongEnemies2 = 29;
constexpr int kMoreStrongEnemies3 = 30;
constexpr int kMoreBattles = 31;
constexpr int kBossDamage = 32;
constexpr int kBossDamage2 = 33;
constexpr int kDearerRemoval = 34;
constexpr int kLessFirstMana = 35;
constexpr int kEnemyShieldEachTurn = 36;
constexpr int kExtraFloor = 37;
constexpr int kStrongEnemyHp1 = 38;
constexpr int kStrongEnemyHp2 = 39;
constexpr int kStrongEnemyDamage = 40;
constexpr int kStrongEnemyDamage2 = 41;
constexpr int kStrongEnemySpeed1 = 42;
constexpr int kStrongEnemySpeed2 = 43;
constexpr int kBossHp1 = 44;
constexpr int kBossHp2 = 45;
constexpr int kBossSpeed1 = 46;
constexpr int kBossSpeed2 = 47;
}  // namespace karma

// The labyrinth that the party is in.
int GetDungeonID(gameSystem& game);

// The value of a `karma` effect; 0 while it is not active.
int karma_kouka_chk(gameSystem& game, int karma_effect);

// The karma of the run in a labyrinth.
std::span<const int16_t> ActiveKarma(gameSystem& game, int dungeonID);

// How many were chosen at the last start there; 0 for a map that is no labyrinth.
int GetDungeonKarmaLv(gameSystem& game, int dungeonID);

// The same for the current labyrinth.
int GetDungeonKarmaLv(gameSystem& game);

// The percent that a karma adds to the rewards.
int KarmaBonus(int karmaNo);

// That of all the run's.
int GetKarmaTotalValue(gameSystem& game, int dungeonIdx);

// A karma's name.
std::u16string_view GetKarmaName(int karmaNo);

// What it does.
std::u16string_view GetKarmaKouka(int karmaNo);

}  // namespace cathedrion
