#pragma once

#include "menus/menu_layers.h"

namespace cathedrion {

struct gameSystem;

// On-screen buttons that a pad button can stand for.
namespace screen_button {
inline constexpr int kListExtra = 102;
inline constexpr int kPageLeft = 106;
inline constexpr int kPageRight = 107;
}  // namespace screen_button

// One frame of the menu layer over the field: its animation, the back key and the open menu.
void menu_ctrl(gameSystem& game);
// Draws the overlays that the `layer::` bits of `flg` ask for; answers those it has dealt with.
int cock_wrt(gameSystem& game, int flg);

// Starts the slide at whose end the home menu is closed, and stays closed.
void StartClosingHomeMenu(gameSystem& game);
// Starts the first `setMax` menu timers, each waiting `actTimeWaitAdd` longer than the one before.
void MenuActTimeSet(gameSystem& game, int actStart, int actEnd, int actTimeWait, int actTimeWaitAdd,
                    int ActTimeAdd, int setMax);
// One frame of the menu timers.
void MenuActTimeCtrl(gameSystem& game);
// Loads the portrait that the status screen has asked for, once its wait is over.
void menu_stat_img_load(gameSystem& game);
// Frees the portrait of the home menu.
void KyotenBupRelease(gameSystem& game);
// Marks the home menu's screen and portrait as gone.
void menuTopObjRelease(gameSystem& game);
// Switches the map's bloom back on, unless `isKyousei`.
void MapBloomOn(gameSystem& game, bool isKyousei);
// Forgets every key and touch of this frame.
void clearKeyData(gameSystem& game);
// Whether the pad button that stands for on-screen button `sftKeyCheck` went down.
bool IsButtonDownSoftKey(gameSystem& game, int sftKeyCheck, bool isCheck);

// Whether tutorial chart `mode` is still to be shown in this save.
bool menu_chart_check(gameSystem& game, int mode);
// Marks it as shown.
void menu_chart_set(gameSystem& game, int mode);
// Whether it is the one that is up.
bool IsMenuChartSetMode(gameSystem& game, int mode);

// The highest and lowest level that monster lure `idx` attracts.
int mayose_lv_max_get(gameSystem& game, int idx);
int mayose_lv_min_get(gameSystem& game, int idx);
// Ends the lure event.
void mayose_end(gameSystem& game);

// Draws the page of the gacha that a script has opened.
void menu_gatya_draw(gameSystem& game);
// Draws the step of the name entry.
void name_input_draw(gameSystem& game, int input_mode);

// Hooks with nothing to do: after a map is read, for an item's use, and for the arena.
void map_name_ctrl(gameSystem& game);
void MenuItemUseCtrl(gameSystem& game);
void MenuItemUseDraw(gameSystem& game);
void tougijyou_draw(gameSystem& game);

}  // namespace cathedrion
