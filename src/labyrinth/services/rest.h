#pragma once

namespace cathedrion {

struct gameSystem;

// Gives the party experience, and the levels that it earns.
void PartyExpAdd(gameSystem& game, int add);

}  // namespace cathedrion
