#pragma once

namespace cathedrion {

struct gameSystem;

// One logic pass: input, the sound driver, the phase machine and the system's soft keys.
void game_exec(gameSystem& game);

// Decides after a pass whether another hidden one follows.
void not_flip_cnt_ctrl(gameSystem& game);

}  // namespace cathedrion
