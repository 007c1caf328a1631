#pragma once

#include <cstdint>

// Play time.
namespace cathedrion {

struct gameSystem;

// The play time of the running game, in milliseconds.
int64_t now_get_game_time(gameSystem& game);

}  // namespace cathedrion
