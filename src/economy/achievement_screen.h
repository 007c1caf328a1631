#pragma once

#include "ui/lists/list_records.h"

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Draws an achievement's row.
void jisseki_button_draw(gameSystem& game, int missionNo, bool claimed, const ButtonData& btnData);

// Draws the button that receives an achievement's reward.
void reward_button_draw(gameSystem& game, int missionNo, const ButtonData& btnData);

// The achievement screen, on the menu stack.
void menu_jisseki_init(gameSystem& game);
void menu_jisseki_ctrl(gameSystem& game);
void menu_jisseki_draw(gameSystem& game);
void menu_jisseki_ret(gameSystem& game);

// The visible achievements: the cleared, then those in progress, then the claimed, which it counts.
ListData CreateJissekiList(gameSystem& game);

// Makes them the shared list, with the cursor at the top.
void set_jisseki_list(gameSystem& game);

// The achievement of a row.
int GetJissekiNo(gameSystem& game, int idx);

// A row's window, texts and key.
void jissekiButtonDraw(gameSystem& game, int x, int y, int w, int h, int style, int missionNo,
                       int key, int rgb, const ButtonData& btnData);

}  // namespace cathedrion
