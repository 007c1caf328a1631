#pragma once

// What `DungeonZukanDataAdd` counts for each labyrinth, in number order.
namespace cathedrion::run_statistic {

constexpr int kRuns = 0;
constexpr int kClears = 1;
constexpr int kStreak = 2;
constexpr int kFastestTime = 3;
constexpr int kKills = 4;
constexpr int kStrongKills = 5;
constexpr int kBossKills = 6;
constexpr int kSquares = 7;
constexpr int kThemeKarma = 8;
constexpr int kThemeClears = 9;

}  // namespace cathedrion::run_statistic
