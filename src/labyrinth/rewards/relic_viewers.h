#pragma once

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// The icons of the held relics, and the lists of relics and cards that slide in over a run.

// Input of the icons: the row on which the viewer has opened, or -1.
int hihou_icon_list_ctrl(gameSystem& game);

// Draws them as a scrolling strip; a `keyID` of -1 takes no input.
void hihou_icon_list_draw(gameSystem& game, int keyID, int moveOfsY);

// Draws them as a battle's grid.
void btl_hihou_icon_list_draw(gameSystem& game, int keyID, int moveOfsY);

// Draws one icon with its count or counter, or greyed for a `relic_mark`. Answers 0.
int hihou_icon_button_draw(gameSystem& game, int hihouID, int num, const ButtonData& btnData);

// Whether a single button stands for the icons, as in the shop and at the blacksmith.
bool IsHihouIconMode(gameSystem& game);

// Whether the relic viewer or the deck viewer is open.
bool IsDungeonHaveListFlg(gameSystem& game);

// Opens the relic viewer over the labyrinth.
void DungeonHihouInit(gameSystem& game);

// Opens it over a battle.
void BtlHihouInit(gameSystem& game);

// One frame of it.
void DungeonHihouCtrl(gameSystem& game);

// Draws it.
void DungeonHihouDraw(gameSystem& game);

// Returns to the screen under it, and gives that its own list back.
void DungeonHihouEnd(gameSystem& game);

// One frame of the deck viewer.
void DungeonDeckCtrl(gameSystem& game);

// Draws the open card list as it slides, over a screen dimmed once or twice.
void DungeonDeckDraw(gameSystem& game, bool isBackDouble);

}  // namespace cathedrion
