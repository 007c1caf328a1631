/*
 * Steers the game by key presses and taps, and reads its work area to see where each one led.
 * ReadOnUntil clears talks and charts until the player has a choice, TryGate goes from the top
 * menu into a labyrinth, and RushRun hands the run to the bot. Only RushRun's helpers write to the
 * game's state directly; the rest act through the driver.
 */
#include "playtest/story_play.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/battlers/battlers.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/run/run_values.h"
#include "menus/menu_layers.h"
#include "playtest/bot/touches.h"
#include "shell/game_system.h"
#include "ui/charts.h"

namespace playtest {
namespace {

using namespace cathedrion;

constexpr int kGateButton = KEY_DIR_3;
constexpr int kDepartButton = KEY_DIR_21;

// Compares the whole of mnuFlg, so the home menu must be the only layer open.
bool IsTopMenuReady(const Driver& driver) {
  const auto& app = driver.game().gameLibWork;
  return app.gamPha == Phase::kField && app.mnuFlg == layer::kHomeMenu && app.dialogFlg == 0 &&
         app.scr_flg[flag::kEventRunning] == 0 && driver.FindSoftKey(kGateButton);
}

// The column must hold at least one occupied square, as nothing else ends the search.
int FirstRowOf(gameSystem& game, int column) {
  int row = 0;
  while (SquareAt(game, column, row).kind == square::kNone) ++row;
  return row;
}

// `column` refers to the game's own variable, so the loop itself moves the position. A story
// square ends it before the row is written: with ordinary squares in columns 3 and 4 and a story
// square in 5, it stops at column 5 with the row of column 4.
void SkipOrdinarySquares(gameSystem& game) {
  auto& vars = game.gameLibWork.scr_hensu;
  int16_t& column = vars[var::kLabyrinthColumn];
  for (; column < kBossColumn; ++column) {
    const int row = FirstRowOf(game, column);
    if (SquareAt(game, column, row).kind >= square::kStoryEvent) return;
    vars[var::kLabyrinthRow] = static_cast<int16_t>(row);
  }
}

void RigBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Taking the minimum turns 250 into 1 but leaves 0 at 0, so a beaten enemy is not revived.
  for (const int enemy : EnemyBattlers(game))
    app.btl_chr_hp[enemy] = std::min(app.btl_chr_hp[enemy], 1);
  for (const int member : PartyBattlers(game)) {
    if (HasHp(game, member)) app.btl_chr_hp[member] = app.btl_chr_hp_max[member];
  }
}

}  // namespace

void ReadOn(Driver& driver) {
  if (!ReadOnUntil(driver, [] { return false; }))
    throw Failure("neither the top menu nor a run came: " + DescribeScreen(driver.game()));
}

bool ReadOnUntil(Driver& driver, const std::function<bool()>& elsewhere) {
  constexpr Point kMessageWindow{568, 560};
  constexpr int kFramesOfPage = 10;
  constexpr int kPagesAtRest = 4;
  const auto& app = driver.game().gameLibWork;
  int at_rest = 0;
  for (int page = 0; page < Driver::kPatienceFrames / kFramesOfPage; ++page) {
    driver.Step(kFramesOfPage);
    // A menu that shows only briefly between two scenes resets the count; it must be ready at four
    // checks in a row, ten frames apart. A labyrinth counts at once.
    at_rest = IsTopMenuReady(driver) ? at_rest + 1 : 0;
    if (at_rest == kPagesAtRest || app.mnuFlg & layer::kLabyrinth) return true;
    if (elsewhere()) return false;
    if (app.dialogFlg != 0) {
      TryKey(driver, KEY_DIR_20);
    } else if (app.menu_chart_mode != kNoChart) {
      TryKey(driver, KEY_DIR_0);
    } else if (app.scr_flg[flag::kEventRunning] != 0) {
      driver.Tap(kMessageWindow);
    }
  }
  return false;
}

void TakeGate(Driver& driver, int labyrinth) {
  if (!TryGate(driver, labyrinth))
    throw Failure(fmt::format("the gate does not offer labyrinth {}", labyrinth));
}

bool TryGate(Driver& driver, int labyrinth) {
  constexpr int kFramesOfSlide = 30;
  const gameSystem& game = driver.game();
  driver.Press(kGateButton);
  driver.Step(kFramesOfSlide);
  bool offered = false;
  for (int row = 0; row < game.listData.length; ++row)
    offered = offered || game.listData.shop_item_list[row] == labyrinth;
  if (!offered) {
    if (!driver.StepUntil([&] { return TryBack(driver); }))
      throw Failure("the gate cannot be left: " + DescribeScreen(game));
    driver.StepUntil([&] { return IsTopMenuReady(driver); });
    return false;
  }
  // Only a listed labyrinth may get this far, since no row would ever match another.
  while (game.listData.shop_item_list[game.scrollData.idx] != labyrinth) {
    driver.Hit(engine::Key::kDown);
    driver.Step(kFramesOfSlide / 3);
  }
  driver.Press(kDepartButton);
  if (!driver.StepUntil([&] { return CurrentLabyrinth(driver.game()) == labyrinth; }))
    throw Failure("the gate leads nowhere: " + DescribeScreen(game));
  return true;
}

bool AtTopMenu(const Driver& driver) { return IsTopMenuReady(driver); }

void RushRun(Driver& driver, BotOptions options) {
  // Replaces any `stop` the caller set.
  options.stop = [&game = driver.game()] {
    const auto& app = game.gameLibWork;
    if (app.gamPha == Phase::kBattle) {
      RigBattle(game);
    } else if (app.mnuFlg & layer::kLabyrinth && app.dungeonPha == LabyrinthStep::kSlideIn) {
      SkipOrdinarySquares(game);
    }
    // The callback serves as a hook into the run and never ends it.
    return false;
  };
  if (PlayRun(driver, options).lost_to) throw Failure("the bot lost a rigged battle");
}

}  // namespace playtest
