/*
 * Draws a vertical column of tabs and turns fresh key presses into tab changes. For each tab, the
 * drawing loop paints a window, requests its key area and then lets the data's mode choose a
 * figure or an icon. The control function changes only the caller's index, so the caller has to
 * pass that index back in as the selected tab for the highlight to move.
 */
#include "ui/tabs.h"

#include "data/menu_tables.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The table holds two pictures per tab, icon then name, so tab 1 reads entries 2 and 3. A name of
// 0 or less means an icon alone, which is then centred vertically in the window.
void DrawTabIcon(gameSystem& game, const TabData& data, int tab, int x, int y) {
  const auto& layout = LayoutData::Get().tabData;
  const int icon = data.tbl[2 * tab];
  const int name = data.tbl[2 * tab + 1];
  const bool full_size = data.mode == TabData::MODE_BTL_ICON;
  const int scale = full_size ? 100 : layout.icon_scale;
  const int middle = x + layout.win_w() / 2 + layout.icon_x();
  const int icon_x =
      middle - get_ptn_width(game, icon, layout.icon_scale) / 2 - (full_size ? 5 : 0);
  if (name <= 0) {
    paint::Picture(game, icon, icon_x,
                   y + layout.win_h() / 2 - get_ptn_height(game, icon, scale) / 2, scale);
    return;
  }
  paint::Picture(game, icon, icon_x, y + layout.icon_y(), scale);
  paint::Picture(
      game, name, middle - get_ptn_width(game, name, layout.name_scale) / 2,
      y + layout.win_h() - layout.name_y() - get_ptn_height(game, name, layout.name_scale),
      layout.name_scale);
}

}  // namespace

void DrawTabFigure(gameSystem& game, int character, int key, int x, int y) {
  auto& app = game.gameLibWork;
  const int cell = WalkerCell(game, character + 2, facing::kDown, 0, /*standing=*/true);
  const float scale = IsKeyOshikomi(game, key) ? 0.64f : 0.8f;
  // The offset is shared work state that pressed icons use, so it is zeroed before the figure is
  // drawn.
  app.zoom_ofs = {};
  gchr_draw_chr(game, image_slot::kCharacters, x, y, cell, 100, 100, scale, scale, 0, 0, 0);
}

void menu_tab_draw(gameSystem& game, const TabData& data, int selTab, int keyID, int ofs_x,
                   int ofs_y) {
  const auto& layout = LayoutData::Get().tabData;
  const int x = ofs_x - layout.win_w();
  for (int tab = 0; tab < data.length; ++tab) {
    const int y = ofs_y + layout.margin_y * tab;
    // Key 0 stands for no key: with `keyID` -1 no area is requested, while `keyID` 10 gives tab 2
    // key 12.
    const int key = keyID == -1 ? 0 : keyID + tab;
    paint::Window(game, x, y, layout.win_w(), layout.win_h(),
                  tab == selTab ? window_style::kTab | window_style::kOpenRight
                                : window_style::kDimTab | window_style::kOpenRight);
    if (key != 0) sys_key_req(game, key, x, y, layout.win_w(), layout.win_h());
    // Figures take one table entry per tab, icons two. In other modes the window stays bare.
    if (data.mode == TabData::MODE_CHARA) {
      DrawTabFigure(game, data.tbl[tab], key, x + layout.chara_x(), y + layout.chara_y());
    } else if (data.mode == TabData::MODE_ICON || data.mode == TabData::MODE_BTL_ICON) {
      DrawTabIcon(game, data, tab, x, y);
    }
  }
}

// Both directions wrap: of 3 tabs, left from 0 gives 2 and right from 2 gives 0. The tests run in
// order, so left wins when several keys arrive together. `TAB_MAX` must be at least 1, since left
// with 0 would store -1.
int tab_ctrl(gameSystem& game, int TAB_MAX, int& tab) {
  const int64_t pressed = game.gameLibWork.joyTrg;
  if (pressed & _KEY_DIR_LEFT) {
    tab = tab < 1 ? TAB_MAX - 1 : tab - 1;
    return 0;
  }
  if (pressed & _KEY_DIR_RIGHT) {
    tab = tab + 1 >= TAB_MAX ? 0 : tab + 1;
    return 0;
  }
  if (pressed & _KEY_DIR_UP) return -1;
  return pressed & _KEY_DIR_DOWN ? 1 : 0;
}

// `tabID` indexes the table directly, so it must be an existing row.
int MenuTabMax(int tabID) { return static_cast<int>(GDAT::menuTabIconTbl[tabID].size()); }

}  // namespace cathedrion
