#pragma once

#include "engine/base/math.h"

namespace engine {

// The screen as cameras and touches know it. It is fixed for the run: a resized window shows the
// same screen, scaled, between bars.
Size ScreenSize();

// The resolution to render at, relative to ScreenSize. It changes the sharpness and nothing else.
Size Resolution();
void SetResolution(Size size);

// Ends the program after this step.
void Quit();

}  // namespace engine
