#pragma once

namespace cathedrion {

struct gameSystem;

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
constexpr int kDearerChange = 21;
constexpr int kStartPoison = 26;
constexpr int kStartPoison2 = 27;
constexpr int kMoreStrongEnemies1 = 28;
constexpr int kMoreStrongEnemies2 = 29;
constexpr int kMoreStrongEnemies3 = 30;
constexpr int kMoreBattles = 31;
constexpr int kBossDamage = 32;
constexpr int kBossDamage2 = 33;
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

// The value of a `karma` effect; 0 while it is not active.
int karma_kouka_chk(gameSystem& game, int karma_effect);

// Opens the choice of the run's karma.
void DungeonKarmaInit(gameSystem& game);

// One frame of it.
void DungeonKarmaCtrl(gameSystem& game);

// Draws it.
void DungeonKarmaDraw(gameSystem& game);

// Starts the run with the chosen karma.
void DungeonKarmaEnd(gameSystem& game);

// What the back key does there.
void DungeonKarmaChgRet(gameSystem& game);

// Takes the choice back.
void karma_reset(gameSystem& game);

// The karma level last chosen for a labyrinth.
int GetDungeonKarmaLv(gameSystem& game, int dungeonID);

// The percent that its karma adds to the rewards.
int GetKarmaTotalValue(gameSystem& game, int dungeonIdx);

}  // namespace cathedrion
