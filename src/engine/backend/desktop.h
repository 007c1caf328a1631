#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace engine {

struct WindowOptions {
  std::string title;
  Size size{1136, 640};
  bool fullscreen = false;
};

// Opens a window, has `start` build the scene, and runs the engine until the window is closed, the
// process is told to end, or the game quits. Throws StartupError.
void RunOnDesktop(Settings settings, const WindowOptions& window,
                  const std::function<void()>& start);

// The size to render at, for a picture shown at `shown`. A reduced resolution never takes it below
// the 640 lines that the game is laid out for.
Size RenderSize(Size shown, Size screen, Size resolution);

}  // namespace engine
