#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/driver.h"

// The bot plays labyrinth runs. It reads the game's state to decide, and acts only by touches.
namespace playtest {

struct BotOptions {
  std::optional<int> theme;  // else the one that the theme screen proposes
  int karma = 0;             // as far as the karma screen offers it
  // Plays any card that may be played, at any enemy, instead of the best one.
  bool random_cards = false;
  uint32_t random_seed = 1;  // of those choices
  // Asked between the bot's actions; once it holds, the bot leaves the game where it is.
  std::function<bool()> stop;
  // Told of each square that is finished, in a line of English.
  std::function<void(const std::string&)> trace;
};

struct RunReport {
  bool ended = false;  // false when it was stopped
  bool cleared = false;
  int floor = 0;  // the deepest reached, from 1
  int battles = 0;
  int turns = 0;  // that the party took
  int frames = 0;
  std::optional<int> lost_to;  // the monster group that ended the run
};

// Waits for a run to be open, and plays it from wherever it stands until its result is closed.
// Throws Failure, naming the phase and step, when a screen makes no progress.
RunReport PlayRun(Driver& driver, const BotOptions& options = {});

// Gives up the run from the battle's status list, when the battle waits for a command: its
// button, the list's retire button and the answer that confirms it.
void GiveUpFromBattle(Driver& driver);

// The phase and the steps that the game is in.
std::string DescribeScreen(const cathedrion::gameSystem& game);

}  // namespace playtest
