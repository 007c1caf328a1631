#pragma once

namespace cathedrion {

struct gameSystem;

// Gathers the followers on the leader.
void fairy_init(gameSystem& game);

// Lengthens the leader's trail if it has moved, and takes the followers along it.
void fairy_move_chk(gameSystem& game);

// One frame of the followers' walking into the leader.
void fairy_end_ctrl(gameSystem& game);
inline void fairy_ctrl(gameSystem& game) { fairy_end_ctrl(game); }

// Draws a follower.
void fairy_draw(gameSystem& game, int num);

}  // namespace cathedrion
