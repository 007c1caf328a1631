#pragma once

namespace cathedrion {

struct gameSystem;

// Runs everything that follows an action. True when it queued something that has to be shown.
bool BtlPhaActEndSkillKoukaChk(gameSystem& game, int wait);

}  // namespace cathedrion
