#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the relic viewer.
void DungeonHihouCtrl(gameSystem& game);

// Input of the relic row: the tapped entry, or -1.
int hihou_icon_list_ctrl(gameSystem& game);

// Draws the relic row; a key of -1 takes no input.
void hihou_icon_list_draw(gameSystem& game, int keyID, int moveOfsY);

// Draws the relic viewer.
void DungeonHihouDraw(gameSystem& game);

// One frame of the deck viewer.
void DungeonDeckCtrl(gameSystem& game);

// The relics held, as a battle shows them.
void btl_hihou_icon_list_draw(gameSystem& game, int keyID, int moveOfsY);

}  // namespace cathedrion
