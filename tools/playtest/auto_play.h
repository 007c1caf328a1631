#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "playtest/driver.h"
#include "playtest/prepared_run.h"

namespace playtest {

struct AutoOptions {
  Preparation preparation;
  int runs = 1;
  std::optional<int> theme;  // else the labyrinth's own, or each in turn where it has none
  int karma = 0;
  bool random_cards = false;
  bool trace = false;
};

// Has the bot play the runs, each in a game of its own with the next seed, and prints how they
// went. A Failure names the seed of its run.
void PlayRuns(DriverOptions game, const AutoOptions& options, std::ostream& out);

}  // namespace playtest
