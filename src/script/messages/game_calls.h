#pragma once

namespace cathedrion {

struct gameSystem;

// Turns the queued story notices into banners.
void story_notify_ctrl(gameSystem& game);

// Forgets the wait for a called game.
void initMessageGameWait(gameSystem& game);

}  // namespace cathedrion
