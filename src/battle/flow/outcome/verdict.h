#pragma once

namespace cathedrion {

struct gameSystem;

// Ends the battle if either side has fallen. True when it goes on, and the turn is to be passed.
bool JudgeBattle(gameSystem& game);

}  // namespace cathedrion
