#pragma once

#include "shell/game_system.h"

namespace cathedrion {

// Counts a wait down by one frame. True while the frame is spent waiting.
template <typename Frames>
bool Wait(Frames& frames) {
  if (frames <= 0) return false;
  --frames;
  return true;
}

// The same at the battle's speed, never below 0.
template <typename Frames>
bool WaitAtGameSpeed(const gameSystem& game, Frames& frames) {
  if (frames <= 0) return false;
  frames = std::max(frames - static_cast<int>(game.ply_speed), 0);
  return true;
}

}  // namespace cathedrion
