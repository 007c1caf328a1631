#pragma once

namespace cathedrion {

struct gameSystem;

// Derives the logical screen from the main camera's size, and adds black bars where needed.
void set_screen_size(gameSystem& game);

// Forgets the zoom kept for every camera.
void cameraReset(gameSystem& game);

}  // namespace cathedrion
