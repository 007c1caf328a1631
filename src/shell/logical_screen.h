#pragma once

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// Derives the logical screen from the main camera's size, and adds black bars where needed.
void set_screen_size(gameSystem& game);

// The whole display in logical pixels: the design area and the margins at its sides.
RectInt WholeScreen(const gameSystem& game);

// Forgets the zoom kept for every camera.
void cameraReset(gameSystem& game);

}  // namespace cathedrion
