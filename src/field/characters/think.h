#pragma once

#include "data/shell_field_tables.h"

namespace cathedrion {

struct gameSystem;

// How far a character trembles, in pixels.
constexpr int kTrembleOffset = 3;

// One frame of a character's walking, animations and scripted move. Answers with a step_result.
int gchr_think(gameSystem& game, int num);

// Makes a party slot's facing the direction of its walk.
void gctrl_play_muki_set(gameSystem& game, int num);

// One frame of a character's counted trembles.
void StepTrembling(gameSystem& game, int num);

// The row of `pyon_spd_tbl` that a value of `gchr_old_z` names.
const CharacterHop& HopOf(int hop_state);

}  // namespace cathedrion
