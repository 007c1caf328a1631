/*
 * Reads and writes the run's values kept in the variable array: the map, the gold, clock times and
 * the rewards waiting to be credited. The functions work straight on the game's own array and hold
 * no state themselves. Pending rewards pass through one mask on both reading and writing.
 */
#include "labyrinth/run/run_values.h"

#include <algorithm>

#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// A plain zero in the variable reads back as 23100, so an empty reward has to be written through
// SetPendingReward.
constexpr int16_t kPendingRewardMask = 0x5A3C;

int PendingRewardVariable(PendingReward reward) {
  return var::kPendingCoins + static_cast<int>(reward);
}

}  // namespace

// Maps below 4 count as labyrinth 0; map 19, the tower, gives 15.
int CurrentLabyrinth(const gameSystem& game) {
  return std::max<int>(game.gameLibWork.scr_hensu[var::kMap], kFirstLabyrinthMap) -
         kFirstLabyrinthMap;
}

bool InBeginnerLabyrinth(const gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kMap] == kBeginnerMap;
}

bool InTower(const gameSystem& game) { return game.gameLibWork.scr_hensu[var::kMap] == kTowerMap; }

int RunGold(const gameSystem& game) { return sint_get(game.gameLibWork.scr_hensu, var::kGold); }

int64_t ClockTime(const gameSystem& game, int hours_variable, int stride) {
  const auto& vars = game.gameLibWork.scr_hensu;
  return vars[hours_variable] * 3600 + vars[hours_variable + stride] * 60 +
         vars[hours_variable + 2 * stride];
}

// 3723 seconds become 1, 2 and 3, each `stride` variables after the last; ClockTime needs the same
// stride to read them back.
void StoreClockTime(gameSystem& game, int hours_variable, int64_t seconds, int stride) {
  auto& vars = game.gameLibWork.scr_hensu;
  vars[hours_variable] = seconds / 3600;
  vars[hours_variable + stride] = seconds % 3600 / 60;
  vars[hours_variable + 2 * stride] = seconds % 60;
}

int GetPendingReward(const gameSystem& game, PendingReward reward) {
  return game.gameLibWork.scr_hensu[PendingRewardVariable(reward)] ^ kPendingRewardMask;
}

void SetPendingReward(gameSystem& game, PendingReward reward, int amount) {
  game.gameLibWork.scr_hensu[PendingRewardVariable(reward)] = amount ^ kPendingRewardMask;
}

void AddPendingReward(gameSystem& game, PendingReward reward, int amount) {
  SetPendingReward(game, reward, GetPendingReward(game, reward) + amount);
}

void ClearPendingRewards(gameSystem& game) {
  using enum PendingReward;
  for (const PendingReward reward : {kCoins, kKarmaCoins, kPremium, kKarmaPremium}) {
    SetPendingReward(game, reward, 0);
  }
}

}  // namespace cathedrion
