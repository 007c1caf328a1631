#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

// Each writes one line to the log.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// Stops the program with a message. For broken invariants, never for bad input.
[[noreturn]] void Panic(std::string_view message);

}  // namespace engine
