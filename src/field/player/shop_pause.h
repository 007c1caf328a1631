#pragma once

namespace cathedrion {

struct gameSystem;

// Ends the script's wait for the shop.
void scr_go_pause_init(gameSystem& game);

// Starts that wait (`mode` 1), or asks for it to be broken off (2).
void scr_go_pause_req(gameSystem& game, int mode);

// One frame of it.
void scr_go_pause_ctrl(gameSystem& game);

}  // namespace cathedrion
