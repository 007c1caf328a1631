#pragma once

namespace cathedrion {

struct gameSystem;

// Draws and runs the message history.
void rireki_draw(gameSystem& game);

// Empties the message history.
void msg_rireki_init(gameSystem& game);

}  // namespace cathedrion
