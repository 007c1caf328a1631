#pragma once

namespace cathedrion {

struct gameSystem;

// Places a character that arrives by a warp.
void gctrl_chara_worp(gameSystem& game, int num, int chipx, int chipy, int muki);

// Sends a character that has fallen into a hole on its way.
void worp_pos_para_set(gameSystem& game, int num);

// Makes the place where the player was made the target of a warp.
void worp_pos_para_set(gameSystem& game);

}  // namespace cathedrion
