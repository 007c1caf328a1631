#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the home menu.
void KyotenMenuCtrl(gameSystem& game);

// Draws the home menu.
void KyotenMenuDraw(gameSystem& game);

}  // namespace cathedrion
