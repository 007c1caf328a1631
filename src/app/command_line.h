#pragma once

#include <variant>

#include "engine/backend/desktop.h"

namespace cathedrion {

struct LaunchOptions {
  engine::Settings settings;
  engine::WindowOptions window;
};

// The options; or the exit code, once help, the version or a complaint has been printed.
std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv);

}  // namespace cathedrion
