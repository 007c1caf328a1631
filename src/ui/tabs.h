#pragma once

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// Draws a column of tabs that ends at x `ofs_x`. Tab i has key `keyID` + i; none for -1.
void menu_tab_draw(gameSystem& game, const TabData& data, int selTab, int keyID, int ofs_x,
                   int ofs_y);
// A party character standing at (x, y), smaller while `key` is held.
void DrawTabFigure(gameSystem& game, int character, int key, int x, int y);
// Left and right move `tab`; up answers -1, down 1, anything else 0. Plays no sound.
int tab_ctrl(gameSystem& game, int TAB_MAX, int& tab);
// The number of tabs of a tab set.
int MenuTabMax(int tabID);

}  // namespace cathedrion
