/*
 * Keeps the open screens on a stack, each entry holding a control, a draw and a return handler.
 * `delegate_idx` counts the entries, so the top one lies at `delegate_idx - 1` and the next push
 * goes to `delegate_idx`. Pushing and popping change the table alone, while `menu_exec` and
 * `kill_menu_ret_all` run handlers, both through `RunTopHandler`, which needs a stack that is not
 * empty.
 */
#include "ui/menu_stack.h"

#include <utility>

#include "menus/menu_layers.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

// A return handler may take several calls to leave the sub-modes of its screen.
constexpr int kReturnAttempts = 10;

void RunTopHandler(gameSystem& game, int idx) {
  // The handler may pop its own entry, so it runs from a copy.
  const Delegate handler = game.menu_func_tbl[game.delegate_idx - 1][idx];
  handler.Invoke(game);
}

}  // namespace

void menu_init(gameSystem& game) {
  LayoutData::Get();  // a bad layout ends the start here, not in the middle of a screen
  menu_work_init(game);
}

void menu_work_init(gameSystem& game) {
  game.menu_func_tbl = {};
  game.delegate_idx = 0;
  game.menu_ret_snd_cancel_flg = 0;
  game.menu_ret_cancel_flg = 0;
  game.menu_ret_req_flg = 0;
}

void add_menu(gameSystem& game, Delegate func_ctrl, Delegate func_draw, Delegate func_ret) {
  if (game.delegate_idx >= kMenuStackDepth) return;
  auto& entry = game.menu_func_tbl[game.delegate_idx];
  // A control handler marks a slot as taken, which is why a pop resets the slot that it frees.
  if (entry[menu_handler::kControl]) return;
  entry = {std::move(func_ctrl), std::move(func_draw), std::move(func_ret)};
  ++game.delegate_idx;
}

void kill_menu(gameSystem& game) {
  if (game.delegate_idx < 1) return;
  game.menu_func_tbl[--game.delegate_idx] = {};
}

void kill_menu_all(gameSystem& game) {
  while (game.delegate_idx > 0) kill_menu(game);
}

void kill_menu_ret_all(gameSystem& game) {
  while (game.delegate_idx > 0) {
    const int depth = game.delegate_idx;
    // A handler that closes its screen brings the count below `depth` and ends the attempts. After
    // ten calls without that, the loop below pops the screen and whatever was pushed above it, so
    // the outer loop comes to an end.
    for (int i = 0; i < kReturnAttempts && game.delegate_idx >= depth; ++i) {
      RunTopHandler(game, menu_handler::kReturn);
    }
    while (game.delegate_idx >= depth) kill_menu(game);
  }

  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.map_rewrite_flg = 1;
  app.mnuFlg &= ~layer::kStacked;
}

void menu_exec(gameSystem& game, int idx) {
  if (game.delegate_idx < 1) return;
  game.menu_func_exec_idx = idx;
  RunTopHandler(game, idx);
}

void MenuActTimeClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.menuActTimeAdd = 0;
  app.menuActTimeForceEndCount = 0;
  app.menuActTime = {};
  app.menuActTimeEnd = {};
  app.menuActTimeWait = {};
}

bool MenuActTimeEndChk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.subTabMoveXTime != 0 || app.subTabMoveYTime != 0) return true;
  return app.menuActTime == app.menuActTimeEnd;
}

bool SubmenuActTimeEndChk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.menuFadeTime == 0 && app.menuFadeTime2 == 0;
}

}  // namespace cathedrion
