#pragma once

namespace cathedrion {

struct gameSystem;

// Opens and runs the screen that a message has asked for. 0 in the frame that goes back to the last
// battle request, else 1.
int msg_game_ctrl(gameSystem& game);

}  // namespace cathedrion
