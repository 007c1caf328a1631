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
  bool randomFlag = false;  // each hit plays an effect
  int randomEfeID = 0;
  int randomEfeWait = 0;  // frames before the hit
  bool randomFrameFlag = true;  // it waits in the queue, not in the effect
  bool ranEndFlag = false;  // the last hit plays another
  int ranEndEfeID = 0;
  int ranEndEfeWait = 0;  // frames after the hit
  bool ranEndFrameFlag = false;
};

// That of a card; a blank one when the table has none.
SkillWorkData SkillWorkOf(gameSystem& game, int card);

// Whether an effect's `posType` is `Center`.
bool IsEffectCentred(gameSystem& game, int efe_no);

}  // namespace cathedrion
