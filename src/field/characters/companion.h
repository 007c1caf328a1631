#pragma once

namespace cathedrion {

struct gameSystem;

// Gathers the followers on the leader.
void fairy_init(gameSystem& game);

}  // namespace cathedrion
