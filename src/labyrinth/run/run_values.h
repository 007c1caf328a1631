#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

constexpr int kFirstLabyrinthMap = 4;  // labyrinth n is map n + 4
constexpr int kBeginnerMap = 4;        // one fixed floor, no sheep cards, tickets or set-up screens
constexpr int kTowerMap = 19;          // the tower of trials, whose themes are drawn by lot
constexpr int kAbyssLabyrinth = 14;    // the last before the tower
constexpr int kTowerLabyrinth = kTowerMap - kFirstLabyrinthMap;
constexpr int kFirstChapterEnd = 159;  // of `var::kStoryProgress`
constexpr int kRunDeckLimit = 70;

// The number of the labyrinth that the party is in.
int CurrentLabyrinth(const gameSystem& game);
// Whether that is the beginner's cave.
bool InBeginnerLabyrinth(const gameSystem& game);
// Whether it is the tower of trials.
bool InTower(const gameSystem& game);
// The gold of the run.
int RunGold(const gameSystem& game);

// The seconds of a time kept as hours, minutes and seconds in variables `stride` apart.
int64_t ClockTime(const gameSystem& game, int hours_variable, int stride = 1);
// Keeps one there.
void StoreClockTime(gameSystem& game, int hours_variable, int64_t seconds, int stride = 1);

// What a run has won and the field credits after it. The save holds these masked.
enum class PendingReward { kCoins, kKarmaCoins, kPremium, kKarmaPremium };

// The amount that is waiting.
int GetPendingReward(const gameSystem& game, PendingReward reward);
// Replaces it.
void SetPendingReward(gameSystem& game, PendingReward reward, int amount);
// Adds to it.
void AddPendingReward(gameSystem& game, PendingReward reward, int amount);
// Sets all four to nothing.
void ClearPendingRewards(gameSystem& game);

}  // namespace cathedrion
