#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the script, with the keys hidden that a message must not see yet.
int scr_go(gameSystem& game, int mode);

// One frame of the open message.
int StepMessage(gameSystem& game, int mode);

}  // namespace cathedrion
