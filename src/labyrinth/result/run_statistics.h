#pragma once

// What `DungeonZukanDataAdd` counts for each labyrinth, in number order.
namespace cathedrion::run_statistic {

constexpr int kKills = 4;
constexpr int kStrongKills = 5;
constexpr int kBossKills = 6;

}  // namespace cathedrion::run_statistic
