#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

inline constexpr Size kSmallestScreen{320, 180};

// The screen as cameras and touches know it. It is fixed for the run: a resized window shows the
// same screen, scaled, between bars.
Size ScreenSize();

// The resolution to render at, relative to ScreenSize. It changes the sharpness and nothing else.
Size Resolution();
void SetResolution(Size size);

// The quality levels, from the fastest, 0, to the finest. Only the finest draws real shadows.
inline constexpr int kFinestQuality = 2;

// The level in force; an engine starts at the finest. A level out of range is brought into it.
int QualityLevel();
void SetQualityLevel(int level);

// From "1280x720"; nothing unless it lies between 320x180 and 8192x8192.
std::optional<Size> ParseScreenSize(std::string_view text);

// Ends the program after this step.
void Quit();

}  // namespace engine
