#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

struct WindowOptions {
  std::string title;
  Size size{1136, 640};
  bool fullscreen = false;
  int step_limit = 0;  // quit after this many steps; 0: run until told to end
};

// When each step started, in seconds from the start of the first; filled under a step limit.
struct StepReport {
  std::vector<double> starts;
};

// Opens a window, has `start` build the scene, and runs the engine until the window is closed, the
// process is told to end, the game quits or the step limit is reached. Throws StartupError.
StepReport RunOnDesktop(Settings settings, const WindowOptions& window,
                        const std::function<void()>& start);

// The size to render at, for a picture shown at `shown`. A reduced resolution never takes it below
// the 640 lines that the game is laid out for.
Size RenderSize(Size shown, Size screen, Size resolution);

}  // namespace engine
