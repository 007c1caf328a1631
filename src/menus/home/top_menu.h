#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the home menu.
void KyotenMenuCtrl(gameSystem& game);

// Draws the home menu.
void KyotenMenuDraw(gameSystem& game);

// Opens the home menu; `posSave` keeps where the player stands.
void KyotenMenuInit(gameSystem& game, bool posSave, bool isEvent);

}  // namespace cathedrion
