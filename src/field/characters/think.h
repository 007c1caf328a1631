#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of a character's walking, animations and scripted move. Answers with a step_result.
int gchr_think(gameSystem& game, int num);

// Makes a party slot's facing the direction of its walk.
void gctrl_play_muki_set(gameSystem& game, int num);

// One frame of a character's counted trembles.
void StepTrembling(gameSystem& game, int num);

}  // namespace cathedrion
