/*
 * Picks a result from a table of conditional rules by reading it to the end, so later rows
 * override earlier ones.
 */
#include "labyrinth/floor/table_rules.h"

#include <algorithm>

#include "shell/game_lib.h"

namespace cathedrion {

int LastHoldingRule(const GameLib& app, std::span<const GDAT::MapRule> rules, int map) {
  const auto holds = [&](const GDAT::VariableTest& test) {
    return Compares(app.scr_hensu[test.variable], test.mode, test.value);
  };
  int result = -1;
  for (const GDAT::MapRule& rule : rules) {
    // all_of holds for an empty list, so rules without conditions are excluded explicitly.
    if (rule.map == map && !rule.conditions.empty() && std::ranges::all_of(rule.conditions, holds))
      result = rule.result;
  }
  return result;
}

}  // namespace cathedrion
