#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the whole field.
void gctrl_v2_ctrl_draw(gameSystem& game);

}  // namespace cathedrion
