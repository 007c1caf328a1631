/*
 * Draws the choices of a message and whatever stands around them: the purse, a quest's panel or a
 * dimmed background. `DrawOptionRows` first settles how many rows there are and where they lie,
 * then lets either the shop counters or the plain boxes draw them and request their keys. It
 * returns the row positions to its caller.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "menus/home/quests.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "script/messages/choices.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "ui/buttons.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kDecidedRow = 0x2000000;  // in a window's style

void DrawPurse(gameSystem& game, int y, int fill, bool coins, int font_size) {
  const auto& app = game.gameLibWork;
  y -= game.screen_ofy;
  window_draw(game, 848, y, 210, 42, window_style::kPanel, fill, 100, 100, 0);
  paint::Picture(game, coins ? ptn::kCoinIcon : ptn::kGoldIcon, 868, y + 9, CurrencyIconScale(100));
  paint::Font(game, font_size, color::kWhite);
  const int amount = coins ? hen_coin_get(game) : sint_get(app.scr_hensu, var::kGold);
  draw_kazu_str_sub(game, amount, 1, 1022, y + 8, digit_width::kHalf, text_style::kPlain, -1, 0);
}

void DrawQuestPanel(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int quest = ShownQuest(game);
  // A 1, as the message's Q code sets it, means the quest's list is still to be filled. Leaving 2
  // makes later frames draw without filling it again.
  if (std::exchange(app.mes_quest_data_draw, 2) == 1) map_set_quest_list(game, quest);
  map_quest_draw(game, quest, 1, 0);
}

bool IsRowLit(const GameLib& app, int row) {
  return row == app.sel_idx && app.sys_save[sys::kKeyCursor] != 0;
}

std::u16string_view CounterCaption(const GameLib& app, int row) {
  constexpr std::array<std::u16string_view, kMaxOptions> kShop = {
      u"－　買　う　－", u"－　武具を売る　－", u"－　武具以外を売る　－"};
  if (app.scr_hensu[var::kShopResume] == shop_type::kExchange)
    return row == 0 ? u"－　交　換　－" : u"";
  return app.scr_hensu[var::kShopHeading] != 0 ? u"" : kShop[row];
}

void DrawCounters(gameSystem& game, int options) {
  const auto& app = game.gameLibWork;
  paint::FontSize(game, 20);
  paint::BlackOutline(game);
  for (int row = 0; row < options; ++row) {
    // The block rises by 36 for each option: two rows stand at 218 and 306, three at 182, 270 and
    // 358.
    const int y = 290 - 36 * options + 88 * row;
    const bool lit = IsRowLit(app, row);
    draw_win_cur_area(game, 0, y - 10, 960, 48,
                      window_style::kDimPanel | (lit ? window_style::kHighlighted : 0),
                      KEY_DIR_0 + row, false);
    // The chosen row stays yellow even with the key cursor switched off, when nothing is
    // highlighted.
    __setColor(game, row == app.sel_idx ? color::kYellow : color::kWhite);
    drawString_sub_key(game, CounterCaption(app, row), paint::kMiddleX, y,
                       text_style::kOutline | text_style::kCentred, KEY_DIR_0 + row);
  }
}

void DrawBoxes(gameSystem& game, int options, OptionRows rows) {
  const auto& app = game.gameLibWork;
  for (int row = 0; row < options; ++row) {
    const int y = rows.y - 14 + rows.pitch * row;
    int style = window_style::kDimPanel;
    if (IsRowLit(app, row)) style |= window_style::kHighlighted;
    // During the wait after a decision the chosen row is lit whatever the cursor setting.
    if (row == app.sel_idx && app.scr_msg_sel_wait > 0)
      style |= window_style::kHighlighted | kDecidedRow;
    paint::Window(game, 40, y + 4, 1056, 48, style);
    // No row answers taps while `rireki_disp_flg` is set, and the first row does not for a locked
    // quest.
    if (app.rireki_disp_flg == 0 && (row != 0 || !IsShownQuestLocked(game)))
      sys_key_req(game, KEY_DIR_0 + row, 0, y, kScreenWidth, 56);
  }
}

}  // namespace

OptionRows DrawOptionRows(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Two entries of `uin_cnt_copy` make one row, so 6 gives three rows.
  const int options = std::min(app.uin_cnt_copy / 2, kMaxOptions);
  OptionRows rows{options == 4 ? 140 : options == 2 ? 220 : 180, 80};

  if (app.scr_msg_shop_msg_flg != 0) {
    const bool coins = app.scr_hensu[var::kShopResume] == shop_type::kExchange;
    DrawPurse(game, coins ? 5 : 0, back_fill::kTwice, coins, coins ? 22 : paint::kUsualFontSize);
  } else if (app.yad_plate_flg == 0) {
    back_mesh_draw(game, paint::kHalfDim);
  }
  if (app.mes_quest_data_draw != 0) {
    DrawQuestPanel(game);
    // The panel pushes the rows down and together: three rows start at 180 + 282 = 462 and lie 60
    // apart instead of 80.
    rows = {rows.y + 282, 60};
  } else if (!app.msgDrawFlg) {
    rows.y += 48;
  }
  if (app.yad_plate_flg != 0) DrawPurse(game, 5, back_fill::kOnce, false, 22);

  if (IsShopCounterChoice(game)) {
    DrawCounters(game, options);
  } else {
    DrawBoxes(game, options, rows);
  }
  // Stays set until `CloseWindow` clears it at the end of the event.
  game.shared_data.sys_window_flg |= sys_window::kBusy;
  return rows;
}

}  // namespace cathedrion
