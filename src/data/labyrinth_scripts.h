#pragma once

#include <array>
#include <span>
#include <string_view>

// The scripts of the labyrinth's talk scenes. The build makes them from content/labyrinth/.

namespace cathedrion {

// The lines of one script, or the outcome hints of one event.
using ScriptLines = std::span<const std::u16string_view>;

namespace DEVE {

// Event numbers, the six simple events included.
constexpr int kEventCount = 106;

// Entry 2n is the script of event n; entry 2n + 1 holds two hint lines for each of its choices.
extern const std::array<ScriptLines, 2 * kEventCount> eventSclipt;

}  // namespace DEVE

namespace DEVE2 {

// Rows of the story's table, empty ones included.
constexpr int kScenarioCount = 55;

// The story scenes that fixed squares and the start of a run play, by row.
extern const std::array<ScriptLines, kScenarioCount> scenarioSclipt;

}  // namespace DEVE2

}  // namespace cathedrion
