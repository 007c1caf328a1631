#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the relic viewer.
void DungeonHihouCtrl(gameSystem& game);

// Input of the relic row: the tapped entry, or -1.
int hihou_icon_list_ctrl(gameSystem& game);

}  // namespace cathedrion
