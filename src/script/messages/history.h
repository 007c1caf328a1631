#pragma once

namespace cathedrion {

struct gameSystem;

// Draws and runs the message history.
void rireki_draw(gameSystem& game);

}  // namespace cathedrion
