#pragma once

namespace cathedrion {

struct gameSystem;

// Draws the battle's HUD, and advances what it shows.
void btl_main_draw(gameSystem& game);

}  // namespace cathedrion
