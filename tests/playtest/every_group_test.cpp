#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/monster_tables.h"
#include "playtest/bot/bot.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"

// The bot meets every monster group that the game holds in a battle of a labyrinth run, and
// every one of those battles ends, won or lost. The groups are shared out, so that each part
// stays within a test's time under the sanitizers.
namespace playtest {
namespace {

using namespace cathedrion;

constexpr int kShards = 40;
constexpr int kLabyrinth = 11;
constexpr int kCollectionPercent = 77;
// Far more turns than any battle of a real run takes.
constexpr int kMostBattlerTurns = 400;

std::vector<int> GroupsOfShard(int shard) {
  std::vector<int> groups;
  for (int group = shard; group < GDAT::kMonsterGroupCount; group += kShards) {
    if (std::ranges::any_of(GDAT::monster_group_tbl[group], [](int id) { return id >= 0; }))
      groups.push_back(group);
  }
  return groups;
}

bool IsInBattle(Phase phase) {
  using enum Phase;
  return phase == kBattleInit || phase == kBattleInitImages || phase == kBattleInitData ||
         phase == kBattle || phase == kBattleRetry;
}

class EveryGroup : public ::testing::TestWithParam<int> {};

TEST_P(EveryGroup, MeetsTheBotAndEveryBattleEnds) {
  std::vector<int> left = GroupsOfShard(GetParam());
  ASSERT_FALSE(left.empty());
  std::ranges::reverse(left);
  std::vector<int> met, ended;
  for (uint32_t seed = 1; !left.empty(); ++seed) {
    ASSERT_LT(seed, 200u) << "the runs offer too few battles";
    Driver driver({.seed = seed});
    EnterPreparedRun(driver, {.labyrinth = kLabyrinth, .collection_percent = kCollectionPercent});
    auto& app = driver.game().gameLibWork;
    bool fighting = false, fought = false;
    driver.Watch([&] {
      if (app.gamPha == Phase::kBattleInit && !fighting && !left.empty()) {
        // Before the battle's set-up reads which group it is.
        app.scr_hensu[var::kMonsterGroup] = left.back();
        met.push_back(left.back());
        left.pop_back();
        fighting = true;
        fought = false;
      } else if (fighting && IsInBattle(app.gamPha)) {
        if (app.gamPha == Phase::kBattle) fought = true;
        if (app.scr_hensu[var::kMonsterGroup] != met.back())
          throw Failure("the battle meant for group " + std::to_string(met.back()) + " is not");
        if (app.btl_all_trun > kMostBattlerTurns)
          throw Failure("group " + std::to_string(met.back()) + " fights on after " +
                        std::to_string(kMostBattlerTurns) + " turns");
      } else if (fighting) {
        if (fought) ended.push_back(met.back());
        fighting = false;
      }
    });
    PlayRun(driver, {.stop = [&] { return left.empty() && !fighting; }});
    if (fighting) ADD_FAILURE() << "the run ended in the battle against group " << met.back();
  }
  EXPECT_EQ(ended, met);
  EXPECT_EQ(std::ssize(met), std::ssize(GroupsOfShard(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryGroup, ::testing::Range(0, kShards));

}  // namespace
}  // namespace playtest
