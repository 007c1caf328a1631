#pragma once

#include <iterator>

#include "shell/random.h"

namespace cathedrion {

struct gameSystem;

// What the labyrinth's tables have in common: their tests of the save, and how one is drawn from.

// The operators of those tests.
namespace comparison {
constexpr int kEqual = 0;
constexpr int kAtLeast = 1;
constexpr int kUnequal = 2;
}  // namespace comparison

// Whether `value` stands to `wanted` as a `comparison` asks.
constexpr bool Compares(int value, int mode, int wanted) {
  if (mode == comparison::kAtLeast) return value >= wanted;
  return (value == wanted) == (mode == comparison::kEqual);
}

// One draw from a table that is not empty.
template <typename Table>
decltype(auto) RandomEntry(gameSystem& game, const Table& table) {
  return table[srnd(game) % std::size(table)];
}

}  // namespace cathedrion
