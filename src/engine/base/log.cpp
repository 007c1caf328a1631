/*
 * Sends log lines to the handler in the runtime's settings, or to stderr when there is no runtime
 * or no handler.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/runtime.h"

namespace engine {
namespace {

std::string_view LevelPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::kWarning: return "warning: ";
    case LogLevel::kError: return "error: ";
    default: return "";
  }
}

// The handler gets the level and the bare line; only stderr gets the prefix and line break.
void WriteLine(LogLevel level, std::string_view line) {
  const Runtime* runtime = RuntimeIfAny();
  if (runtime && runtime->settings.log) {
    runtime->settings.log(level, line);
  } else {
    std::fputs(fmt::format("{}{}\n", LevelPrefix(level), line).c_str(), stderr);
  }
}

}  // namespace

void Log(std::string_view line) { WriteLine(LogLevel::kInfo, line); }

void LogWarning(std::string_view line) { WriteLine(LogLevel::kWarning, line); }

void LogError(std::string_view line) { WriteLine(LogLevel::kError, line); }

// Goes straight to stderr, whatever handler is set. abort runs no destructors.
void Panic(std::string_view message) {
  std::fputs(fmt::format("fatal: {}\n", message).c_str(), stderr);
  std::abort();
}

}  // namespace engine
