#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

#include "playtest/driver.h"

namespace playtest {

struct BenchOptions {
  int rounds = 1;           // each plays every scene once more, in the same process
  bool short_play = false;  // a few frames of each scene: proves that the bench works
  bool render = true;       // paint every frame through OpenGL too
  // The bytes that operator new has handed out and not yet taken back; empty for unknown.
  std::function<int64_t()> held_bytes;
};

// Replays fixed play on the title, in town, on the labyrinth map, in a battle and in the card
// collection, and prints what a frame costs in each; then the memory that the process took.
// `game.count_allocations` should be set for the allocations to be counted. With `held_bytes`,
// three rounds or more and no painting, it fails when a game leaves memory held after its end.
void RunBench(const DriverOptions& game, const BenchOptions& options, std::ostream& out);

}  // namespace playtest
