/*
 * Runs the item shop frame by frame while a script waits, until kShopResume is 0 and the mode
 * falls back to kNoPause.
 */
#include "field/player/shop_pause.h"

#include "economy/item_shop.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

enum ShopPause { kNoPause, kInShop, kBreakOff };

}  // namespace

void scr_go_pause_init(gameSystem& game) { game.gameLibWork.scr_go_pause_mode = kNoPause; }

void scr_go_pause_req(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  // Breaking off leaves the mode alone; the next scr_go_pause_ctrl acts on the mark. A new start
  // clears it.
  app.scr_go_pause_kill = mode == kBreakOff;
  if (mode != kBreakOff) app.scr_go_pause_mode = mode;
}

void scr_go_pause_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_go_pause_mode != kInShop) return;
  if (app.scr_go_pause_kill) {
    app.scr_hensu[var::kShopResume] = 0;
    app.chg_key_flg = app.chg_key_flgw = 0;
  } else {
    app.sftKeyChg = soft_key_label::kBack;
    menu_shop_ctrl(game);
  }
  if (app.scr_hensu[var::kShopResume] == 0) scr_go_pause_init(game);
}

}  // namespace cathedrion
