#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the script: the message step while a message is open, instructions otherwise.
// Mode 1 makes the message step read without acting.
int scr_go_sub(gameSystem& game, int mode);
// Whether a message is being read or waits.
bool IsMessageOpen(gameSystem& game);

}  // namespace cathedrion
