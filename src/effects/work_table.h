#pragma once

#include <vector>

namespace cathedrion {

struct gameSystem;

// How the numbers of a multi-hit card are timed.
enum class DamWaitType {
  None = 0,  // all at once
  Self = 1,  // each by its own entry
  Auto = 2,  // the first entry, and the second more for each hit
};

// The timing of a card's effects.
struct SkillWorkData {
  DamWaitType damWaitType = DamWaitType::None;
  std::vector<int> damWait;  // frames
};

// That of a card; a blank one when the table has none.
SkillWorkData SkillWorkOf(gameSystem& game, int card);

}  // namespace cathedrion
