#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the status screen on a formation place.
void menu_stat_init(gameSystem& game, int selectIdx);

}  // namespace cathedrion
