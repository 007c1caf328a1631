#include "playtest/bot/bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "battle/flow/action_end.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/enemy/enemy_state.h"
#include "playtest/auto_play.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

using namespace cathedrion;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Bot, ClearsTheBeginnersCave) {
  std::ostringstream out;
  PlayRuns({}, {.preparation = {.labyrinth = 0}}, out);
  EXPECT_THAT(out.str(), HasSubstr("labyrinth 0: 1 of 1 won"));
}

// What a game keeps goes with its scene: a second game in the same process, played alike, fights
// the same battles and ends in the same state.
TEST(Bot, TwoRunsInOneProcessEndInTheSameState) {
  const auto play = [] {
    Driver driver({.seed = 1});
    EnterPreparedRun(driver, {.labyrinth = 0});
    const RunReport run = PlayRun(driver);
    EXPECT_TRUE(run.cleared);
    EXPECT_GT(run.battles, 0);
    const auto& app = driver.game().gameLibWork;
    return std::tuple(driver.frames(), app.scr_hensu, app.scr_flg, app.sys_save, app.srnd_x,
                      app.srnd_y, app.srnd_z, app.srnd_w);
  };
  const auto first = play();
  EXPECT_TRUE(play() == first);
}

// Plays the beginners' cave up to its hero's first command.
Driver& ToFirstCommand(Driver& driver) {
  EnterPreparedRun(driver, {.labyrinth = 0});
  const auto& app = driver.game().gameLibWork;
  PlayRun(driver, {.stop = [&] {
            return app.gamPha == Phase::kBattle && app.btl_pha == BattleStep::kCommand &&
                   !IsEnemy(driver.game(), ActingBattler(driver.game()));
          }});
  return driver;
}

void PlayHeroTurn(Driver& driver) {
  PlayRun(driver, {.stop = [&] { return IsEnemy(driver.game(), ActingBattler(driver.game())); }});
}

// A hand of one guard and four slashes against an enemy that will not fall this turn: the bot
// spends all its mana, and covers the member in front only when a heavy blow is shown.
TEST(Bot, SpendsItsManaAndShieldsAgainstAShownAttack) {
  constexpr int16_t kGuard = 6;  // gives the member in front a shield of 7
  constexpr int16_t kSlash = 0;
  for (const int shown_damage : {0, 12}) {
    SCOPED_TRACE(testing::Message() << "an attack of " << shown_damage << " shown");
    Driver driver({.seed = 1});
    gameSystem& game = ToFirstCommand(driver).game();
    auto& app = game.gameLibWork;
    ASSERT_EQ(app.btl_ply_mana[0], 3);
    app.btl_ply_tefuda_card = {kGuard, kSlash, kSlash, kSlash, kSlash};
    const int enemy = app.btl_ply_max;
    app.btl_chr_hp[enemy] = app.btl_chr_hp_write[enemy] = app.btl_chr_hp_max[enemy] = 999;
    auto& plan = app.btl_emy_act_keep[EnemyOf(game, enemy)];
    plan[enemy_plan::kDamage] = shown_damage;
    plan[enemy_plan::kHits] = 1;

    PlayHeroTurn(driver);
    EXPECT_EQ(app.btl_ply_mana[0], 0);
    EXPECT_EQ(app.btl_chr_shield[0] > 0, shown_damage > 0);
  }
}

// Damage at the start of the hero's turn, as from a relic, has felled the last enemy before the
// command: the bot ends the turn, and the battle is won.
TEST(Bot, EndsATurnThatFindsNoEnemyStandingAndWins) {
  Driver driver({.seed = 1});
  gameSystem& game = ToFirstCommand(driver).game();
  auto& app = game.gameLibWork;
  for (const int enemy : EnemyBattlers(game))
    app.btl_chr_hp[enemy] = app.btl_chr_hp_write[enemy] = 0;
  ASSERT_TRUE(IsBtlEmyZenmetu(game));
  ASSERT_EQ(app.btl_emy_max, 0);

  PlayRun(driver, {.stop = [&] { return app.btlWinFlg; }});
  EXPECT_TRUE(app.btlWinFlg);
}

TEST(Bot, ReportsADefeatAndLeavesItsScreens) {
  Driver driver({.seed = 1});
  EnterPreparedRun(driver, {});
  auto& app = driver.game().gameLibWork;
  driver.Watch([&] {
    if (app.gamPha != Phase::kBattle || app.btl_pha != BattleStep::kCommand) return;
    for (int battler = 0; battler < app.btl_chr_max; ++battler) {
      int32_t& hp = app.btl_chr_hp[battler];
      if (hp > 0) hp = battler < app.btl_ply_max ? 1 : 999;
    }
  });
  const RunReport run = PlayRun(driver);
  EXPECT_TRUE(run.ended);
  EXPECT_FALSE(run.cleared);
  EXPECT_TRUE(run.lost_to);
}

TEST(Bot, NamesTheScreenThatMakesNoProgress) {
  Driver driver;
  EnterPreparedRun(driver, {});
  auto& app = driver.game().gameLibWork;
  PlayRun(driver, {.stop = [&] { return app.dungeonPha == LabyrinthStep::kSquareChoice; }});
  app.dungeonPha = LabyrinthStep::kBattle;
  EXPECT_THAT([&] { PlayRun(driver); },
              ThrowsMessage<Failure>(HasSubstr("3600 frames: phase 13, map 5, labyrinth step 10")));
}

}  // namespace
}  // namespace playtest
