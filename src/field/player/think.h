#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the player's walk, action or scripted move; 0 when it is free for a new step.
int gctrl_gchr_think(gameSystem& game, int num);

// Counts a character's wait down; whether it may act.
bool tnk_act_chk(gameSystem& game, int num);

// Counts its turning wait down; whether that was over.
bool muki_chg_chk(gameSystem& game, int num);

}  // namespace cathedrion
