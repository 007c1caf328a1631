#pragma once

#include "ui/widget_state.h"

namespace cathedrion {

// The three handlers of a stacked screen.
namespace menu_handler {
inline constexpr int kControl = 0;
inline constexpr int kDraw = 1;
inline constexpr int kReturn = 2;
}  // namespace menu_handler

// Sets the stack up at start-up.
void menu_init(gameSystem& game);
// Empties the stack and clears its flags, running no handler.
void menu_work_init(gameSystem& game);
// Pushes a screen. A full stack drops it.
void add_menu(gameSystem& game, Delegate func_ctrl, Delegate func_draw, Delegate func_ret);
// Pops the top screen, running no handler.
void kill_menu(gameSystem& game);
// Pops every screen, running no handler.
void kill_menu_all(gameSystem& game);
// Closes every screen through its return handler.
void kill_menu_ret_all(gameSystem& game);
// Runs handler `idx` of the top screen.
void menu_exec(gameSystem& game, int idx);

// Stops the home menu's slide and zeroes its timers.
void MenuActTimeClear(gameSystem& game);
// Whether the home menu's slide is over. A sliding sub-tab counts as over.
bool MenuActTimeEndChk(gameSystem& game);
// Whether no sub-menu is fading.
bool SubmenuActTimeEndChk(gameSystem& game);

}  // namespace cathedrion
