#pragma once

namespace cathedrion {

struct gameSystem;

// As a step's `move_wait`: it only shows a speech balloon.
constexpr int kBalloonStep = -1;

// One percent, or one copy, in a running fade.
constexpr int kFadeUnit = 4096;

// Values of `move_jmp`.
namespace move_jump {
constexpr int kWithView = 1;
constexpr int kQuietly = 2;
}  // namespace move_jump

// Starts a step of a scripted move; true when it has changed something that takes a frame to show.
bool StartMoveStep(gameSystem& game, int slot, int step, int num);

// Gives a character the balloon of a step.
void ShowStepBalloon(gameSystem& game, int slot, int step, int num);

// Starts the head shakes of a step, if it has any.
void StartHeadShake(gameSystem& game, int slot, int step, int num);

// Starts its trembles, if it has any.
void StartTrembling(gameSystem& game, int slot, int step, int num);

// Carries out its command, if it has one.
void RunStepCommand(gameSystem& game, int slot, int step);

}  // namespace cathedrion
