/*
 * Plays labyrinth runs one after another and turns their reports into a line each and a closing
 * summary. Each seed gets its own driver, theme and bot options, and the reports gather in one
 * vector, whose size also decides when to stop. A failure in one run ends the whole series.
 */
#include "playtest/auto_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "data/labyrinth_tables.h"
#include "playtest/bot/bot.h"

namespace playtest {
namespace {

int ThemeOfRun(const AutoOptions& options, uint32_t seed) {
  namespace GDAT = cathedrion::GDAT;
  // A theme asked for wins over the labyrinth's own; with neither, consecutive seeds step through
  // the themes and wrap round.
  const int own = GDAT::dungeonData[options.preparation.labyrinth].theme;
  return options.theme.value_or(own == GDAT::kAnyTheme ? seed % GDAT::kThemeCount : own);
}

RunReport PlayOneRun(const DriverOptions& game, const AutoOptions& options, std::ostream& out) {
  BotOptions bot{.theme = ThemeOfRun(options, game.seed),
                 .karma = options.karma,
                 .random_cards = options.random_cards,
                 .random_seed = game.seed};
  // Each trace line starts with a line break, because the line with the seed is still open.
  if (options.trace)
    bot.trace = [&](const std::string& line) { out << "\n  " << line << std::flush; };
  // Declared outside the try block, so that the game still exists when the handler calls
  // ShowFailure.
  Driver driver(game);
  try {
    EnterPreparedRun(driver, options.preparation);
    return PlayRun(driver, bot);
  } catch (const Failure& failure) {
    driver.ShowFailure();
    throw Failure(fmt::format("--seed {}: {}", game.seed, failure.what()));
  }
}

std::string Outcome(const RunReport& run) {
  if (run.cleared) return "cleared";
  return run.lost_to ? fmt::format("lost to group {}", *run.lost_to) : "lost";
}

double Mean(const std::vector<RunReport>& runs, int RunReport::*figure) {
  double sum = 0;
  for (const RunReport& run : runs) sum += run.*figure;
  return sum / runs.size();
}

}  // namespace

void PlayRuns(DriverOptions game, const AutoOptions& options, std::ostream& out) {
  std::vector<RunReport> runs;
  // Seed 0 is raised to 1. From seed 5, three runs use 5, 6 and 7.
  for (game.seed = std::max(game.seed, 1u); std::ssize(runs) < options.runs; ++game.seed) {
    // Written first, so that a crash leaves its seed behind too.
    out << fmt::format("seed {}: ", game.seed) << std::flush;
    const RunReport& run = runs.emplace_back(PlayOneRun(game, options, out));
    out << fmt::format("{}{} on floor {}, {} battles, {} turns, {} frames\n",
                       options.trace ? "\n  " : "", Outcome(run), run.floor, run.battles, run.turns,
                       run.frames);
  }
  out << fmt::format(
      "labyrinth {}: {} of {} won; on average floor {:.1f}, {:.0f} turns, {:.0f} frames\n",
      options.preparation.labyrinth, std::ranges::count_if(runs, &RunReport::cleared), runs.size(),
      Mean(runs, &RunReport::floor), Mean(runs, &RunReport::turns), Mean(runs, &RunReport::frames));
}

}  // namespace playtest
