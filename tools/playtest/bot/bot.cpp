/*
 * Plays a labyrinth run in a loop of act, step and observe: it makes a move for the screen in
 * front, lets the game advance, then updates the report. Fighting goes to Fighter and the choices
 * on the floor to Explore. The report is pieced together square by square from the game's own
 * variables, and the same loop throws when the game stalls.
 */
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "battle/flow/battlers/battlers.h"
#include "labyrinth/run/run_values.h"
#include "playtest/bot/explorer.h"
#include "playtest/bot/fighter.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/touches.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "ui/charts.h"

namespace playtest {
namespace {

using namespace cathedrion;

// Compared with the turns of all party members together. A battle that drags on still changes
// Progress through its turn counts, so RequireProgress would not stop it.
constexpr int kMostTurnsInBattle = 500;

bool IsRunOpen(const gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kLabyrinthResumed] != 0;
}

// Changes whenever the run gets anywhere, but not when the same screens merely go round.
auto Progress(const GameLib& app) {
  const auto& vars = app.scr_hensu;
  return std::tuple(app.gamPha, vars[var::kLabyrinthFloor], vars[var::kLabyrinthColumn],
                    app.dEventTblIdx, app.menu_chart_cnt, app.btl_chr_turn, app.btl_chr_hp);
}

class Bot {
 public:
  Bot(Driver& driver, const BotOptions& options)
      : driver_(driver),
        options_(options),
        fighter_(driver, options.random_cards, options.random_seed) {}

  RunReport Play() {
    const int start = driver_.frames();
    // Stays true once a run has been seen open, so that the closed state before the run is not
    // taken for its end. Until then the bot only steps and watches.
    bool was_open = false;
    while (!report_.ended && !(options_.stop && options_.stop())) {
      was_open |= IsRunOpen(driver_.game());
      if (was_open) Act();
      driver_.Step();
      Observe();
      report_.ended = was_open && !IsRunOpen(driver_.game());
    }
    report_.frames = driver_.frames() - start;
    return report_;
  }

 private:
  void Act() {
    const gameSystem& game = driver_.game();
    const auto& app = game.gameLibWork;
    // The order matters: a dialog or chart is answered first, whatever phase lies beneath it.
    if (app.dialogFlg != 0) {
      TryKey(driver_, KEY_DIR_20);
    } else if (app.menu_chart_mode != kNoChart) {
      TryKey(driver_, KEY_DIR_0);
    } else if (app.gamPha == Phase::kBattle || app.gamPha == Phase::kGameOver) {
      fighter_.Act();
    } else if (app.gamPha == Phase::kField) {
      Explore(driver_, options_);
    }
  }

  void Observe() {
    const auto& app = driver_.game().gameLibWork;
    // Comes before the check for an open run, so that the wait for a run to open is bounded too.
    RequireProgress();
    if (!IsRunOpen(driver_.game())) return;
    if (app.gamPha == Phase::kBattle) ObserveBattle();
    if (app.gamPha == Phase::kField && app.dungeonPha == LabyrinthStep::kSlideIn) FinishSquare();
    if (app.dungeonPha != LabyrinthStep::kResult && app.dungeonPha != LabyrinthStep::kLeaving)
      return;
    // Closes the last square. Further calls while the step lasts add nothing, as FinishSquare
    // drops a square it has already counted.
    FinishSquare();
    report_.cleared = !app.isBtlZenmetu && !app.isDungeonKyouseiEnd;
  }

  void ObserveBattle() {
    const gameSystem& game = driver_.game();
    const auto& app = game.gameLibWork;
    int turns = 0;
    for (const int member : PartyBattlers(game)) turns += app.btl_chr_turn[member];
    if (turns > kMostTurnsInBattle) throw Failure("a battle does not end: " + DescribeScreen(game));
    // Even a sum of 0 sets the value, which marks the square as fought. The maximum keeps the
    // highest sum should the counters drop before the square is finished.
    battle_turns_ = std::max(battle_turns_.value_or(0), turns);
  }

  void FinishSquare() {
    gameSystem& game = driver_.game();
    const auto& app = game.gameLibWork;
    const auto& vars = app.scr_hensu;
    const std::optional<int> turns = std::exchange(battle_turns_, {});
    const std::pair<int, int> place{vars[var::kLabyrinthFloor], vars[var::kLabyrinthColumn]};
    // Counts a square once: the first call took the battle's turns, so the next finds the same
    // place and no battle. With floor variable 0 and 9 turns, the first call reports floor 1, one
    // battle and 9 turns.
    if (std::exchange(place_, place) == place && !turns) return;

    report_.floor = std::max(report_.floor, place.first + 1);
    report_.battles += turns.has_value();
    report_.turns += turns.value_or(0);
    if (turns && app.isBtlZenmetu) report_.lost_to = vars[var::kMonsterGroup];
    if (!options_.trace) return;
    options_.trace(fmt::format(
        "floor {} column {}: health {:.0f}%, level {}, gold {}, deck {}, after square kind {}{}",
        place.first + 1, place.second, 100 * PartyHealth(game), vars[var::kPartyLevel] + 1,
        RunGold(game), vars[var::kRunDeckSize], app.actionPieceID,
        turns ? fmt::format(" (group {}, {} turns)", vars[var::kMonsterGroup], *turns) : ""));
  }

  void RequireProgress() {
    const auto now = Progress(driver_.game().gameLibWork);
    if (std::exchange(progress_, now) != now) progress_frame_ = driver_.frames();
    if (driver_.frames() - progress_frame_ < Driver::kPatienceFrames) return;
    throw Failure(fmt::format("no progress for {} frames: {}", Driver::kPatienceFrames,
                              DescribeScreen(driver_.game())));
  }

  Driver& driver_;
  // Held by reference, so the caller's options must outlive the bot.
  const BotOptions& options_;
  Fighter fighter_;
  RunReport report_;
  std::optional<int> battle_turns_;  // of the battle on this square
  std::pair<int, int> place_{-1, -1};
  decltype(Progress(std::declval<GameLib>())) progress_;
  // driver_ is declared first and so is already bound here; patience counts from the bot's
  // construction.
  int progress_frame_ = driver_.frames();
};

}  // namespace

RunReport PlayRun(Driver& driver, const BotOptions& options) { return Bot(driver, options).Play(); }

void GiveUpFromBattle(Driver& driver) {
  // The taps go to fixed points with no check between them, so each wait must last until the next
  // screen takes touches.
  RunScript(driver, R"(wait 10
tap 1095 25
wait 30
tap 42 595
wait 30
tap 682 358
wait 10
)",
            "give up");
}

std::string DescribeScreen(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  // In a battle the text might read "phase 5, map 90, labyrinth step 10, battle step 3 against
  // group 12".
  std::string text =
      fmt::format("phase {}, map {}", static_cast<int>(app.gamPha), app.scr_hensu[var::kMap]);
  if (IsRunOpen(game)) text += fmt::format(", labyrinth step {}", static_cast<int>(app.dungeonPha));
  if (app.gamPha == Phase::kBattle) {
    text += fmt::format(", battle step {} against group {}", static_cast<int>(app.btl_pha),
                        app.scr_hensu[var::kMonsterGroup]);
  } else if (app.dungeonPha == LabyrinthStep::kEvent) {
    text += fmt::format(", step {} in line {} of {} {}", app.dEventType, app.dEventTblIdx,
                        app.isScenarioMode ? "scene" : "event", app.actionPieceData);
  }
  if (game.req_efe_idx > 0) text += fmt::format(", {} effects awaited", game.req_efe_idx);
  return text;
}

}  // namespace playtest
