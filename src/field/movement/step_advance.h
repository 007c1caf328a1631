#pragma once

namespace cathedrion {

struct gameSystem;

// Values of the `mode` of an advance.
namespace advance_mode {
constexpr int kPlain = 0;
constexpr int kThinking = 1;  // looks for a slide cell when the walk ends
constexpr int kSlipping = 2;  // drops what the player's step overshoots
}  // namespace advance_mode

// One frame towards a character's target, going on into the next step while the player's key is
// held. `eve` is its move slot, or -1. Answers with a step_result.
int gctrl_gchr_move_add_sub(gameSystem& game, int num, int mode, int eve);
int gctrl_gchr_move_add(gameSystem& game, int num, int mode, int eve);

// The pixels a frame that a step moves at: at least 1, since a step without speed would never
// reach its target and would hold the walk, or the script that waits for it, for good.
int StepSpeed(int speed);

}  // namespace cathedrion
