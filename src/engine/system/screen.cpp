/*
 * Serves the screen size from the back end and keeps the resolution, quality level and quit
 * request in the runtime; ParseScreenSize alone touches none of that state.
 */
#include "engine/system/screen.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/runtime.h"

namespace engine {

Size ScreenSize() { return TheRuntime().backend->ScreenSize(); }

Size Resolution() { return TheRuntime().resolution; }

void SetResolution(Size size) {
  // A zero or negative side leaves the old resolution in force.
  if (size.width > 0 && size.height > 0) TheRuntime().resolution = size;
}

int QualityLevel() { return TheRuntime().quality_level; }

void SetQualityLevel(int level) {
  TheRuntime().quality_level = std::clamp(level, 0, kFinestQuality);
}

std::optional<Size> ParseScreenSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  // A side that does not parse becomes 0, which the lower limit then rejects.
  const Size size{ParseInt(text.substr(0, cross)).value_or(0),
                  ParseInt(text.substr(cross + 1)).value_or(0)};
  if (size.width < kSmallestScreen.width || size.height < kSmallestScreen.height ||
      std::max(size.width, size.height) > kLongestSide)
    return std::nullopt;
  return size;
}

// Only raises a flag, so the caller runs on.
void Quit() { TheRuntime().quit_requested = true; }

}  // namespace engine
