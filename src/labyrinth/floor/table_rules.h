#pragma once

#include <iterator>
#include <span>

#include "data/event_tables.h"
#include "shell/random.h"

namespace cathedrion {

struct gameSystem;
struct GameLib;

// What the labyrinth's tables have in common: their tests of the save, and how one is drawn from.

// The operators of those tests.
namespace comparison {
constexpr int kEqual = 0;
constexpr int kAtLeast = 1;
constexpr int kUnequal = 2;
}  // namespace comparison

// Whether `value` stands to `wanted` as a `comparison` asks. Any other operator always holds.
constexpr bool Compares(int value, int mode, int wanted) {
  switch (mode) {
    case comparison::kEqual: return value == wanted;
    case comparison::kAtLeast: return value >= wanted;
    case comparison::kUnequal: return value != wanted;
    default: return true;
  }
}

// The result of the last of `rules` for `map` whose tests all hold, or -1 when none does.
int LastHoldingRule(const GameLib& app, std::span<const GDAT::MapRule> rules, int map);

// One draw from a table that is not empty.
template <typename Table>
decltype(auto) RandomEntry(gameSystem& game, const Table& table) {
  return table[srnd(game) % std::size(table)];
}

}  // namespace cathedrion
