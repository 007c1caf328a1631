#pragma once

namespace cathedrion {

struct gameSystem;

// Creates the controller of event animations.
void InitEvePtnCtrl(gameSystem& game);

// Advances every event animation by a frame.
void StepEventPatterns(gameSystem& game);

}  // namespace cathedrion
