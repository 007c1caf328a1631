/*
 * Names the numbers that menu_chart_init and menu_chart_ctrl take as `mode`. The same number
 * subscripts GDAT::MenuChart and is handed to menu_chart_check and menu_chart_set, so inserting or
 * moving a row means renumbering here as well. The values run from 0 to 29 without a gap, and
 * kNoChart, -1, lies outside them.
 */
#pragma once

// Tutorial charts, the rows of `MenuChart`, in number order.
namespace cathedrion::chart {

constexpr int kHomeMenu = 0;
constexpr int kLaterHomeMenu = 1;
constexpr int kSecretRoom = 2;
constexpr int kSheepCards = 3;
constexpr int kFormation = 4;
constexpr int kBackRow = 5;
constexpr int kFormationChange = 6;
constexpr int kAchievements = 7;
constexpr int kTimeLimit = 8;
constexpr int kFallenMember = 9;
constexpr int kFirstBattle = 10;
constexpr int kRoulette = 11;
constexpr int kUsingCards = 12;
constexpr int kEnemyTurn = 13;
constexpr int kBossBattle = 14;
constexpr int kFirstReward = 15;
constexpr int kExiledCards = 16;
constexpr int kShields = 17;
constexpr int kKeptCards = 18;
constexpr int kUnplayableCards = 19;
constexpr int kKarma = 20;
constexpr int kThemes = 21;
constexpr int kRareSquare = 22;
constexpr int kWholePartyAttack = 23;
constexpr int kRewardExchange = 24;
constexpr int kOutOfMana = 25;
constexpr int kSecondTurn = 26;
constexpr int kObstacleCards = 27;
constexpr int kSeveralEnemies = 28;
constexpr int kRewards = 29;

}  // namespace cathedrion::chart
