#pragma once

namespace cathedrion {

struct gameSystem;

// Makes the follower components of a slot's model let go of what they follow.
void ReleaseFollowers(gameSystem& game, int slot);

}  // namespace cathedrion
