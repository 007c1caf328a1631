#pragma once

#include "ui/layout/layout_types.h"

namespace cathedrion {

// A scroll list. `clip` holds the insets that turn the window `main` into the visible band, `btn`
// is the first cell, `margin` the pitch of the cells, and `DISP_MAX` how many are drawn.
struct ScrollLayoutData final : IMainWinData {
  LayoutRect main;
  LayoutRect clip;
  LayoutRect btn;
  int DISP_MAX = 0;
  int X_MAX = 0;
  LayoutPoint margin;
  LayoutRect bar;
  int tab_y = 0;

  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_RECT_PROPERTIES(clip)
  CATHEDRION_RECT_PROPERTIES(btn)
  int margin_x() const { return margin.x; }
  int margin_y() const { return margin.y; }
  int bar_x() const { return bar.x; }
  int bar_y() const { return bar.y; }
  int bar_h() const { return bar.h; }

  CATHEDRION_LAYOUT_FIELDS(main, clip, btn, DISP_MAX, X_MAX, margin, bar, tab_y)
};

// One tab of the column to the left of a window.
struct TabButtonLayoutData {
  LayoutRect win;
  int margin_y = 0;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutPoint name_pos;
  int name_scale = 0;
  LayoutPoint chara_pos;

  CATHEDRION_RECT_PROPERTIES(win)
  int icon_x() const { return icon_pos.x; }
  int icon_y() const { return icon_pos.y; }
  int name_y() const { return name_pos.y; }
  int chara_x() const { return chara_pos.x; }
  int chara_y() const { return chara_pos.y; }

  CATHEDRION_LAYOUT_FIELDS(win, margin_y, icon_pos, icon_scale, name_pos, name_scale, chara_pos)
};

// One item row. `have_num`, the badge with the owned count, is relative to the icon.
struct ItemButtonLayoutData {
  LayoutRect win;
  int wep_win_h = 0;
  LayoutPoint margin;
  int wep_margin_y = 0;
  LayoutRect icon_win;
  LayoutPoint icon_ptn;
  int icon_ptn_scale = 0;
  int m_icon_scale = 0;
  LayoutPoint have_num;
  LayoutRect name_win;
  LayoutPoint name_pos;
  LayoutPoint wep_name_pos;
  LayoutRect atk_win;
  LayoutPoint atk_icon;
  int atk_icon_scale = 0;
  LayoutPoint atk_num;
  LayoutRect price_win;
  int wep_price_win_x = 0;
  LayoutPoint price_icon;
  int price_icon_scale = 0;
  LayoutPoint price_num;
  LayoutRect amount_win;
  int wep_amount_win_x = 0;
  int amount_str_x = 0;
  LayoutRect ring_rank_win;
  LayoutPoint ring_rank_icon;
  int ring_rank_margin_x = 0;
  LayoutRect ring_exp_win;
  int ring_exp_str_x = 0;
  LayoutRect wep_exp_win;
  int wep_exp_str_x = 0;
  LayoutPoint sel;

  CATHEDRION_RECT_PROPERTIES(win)
  int margin_x() const { return margin.x; }
  int margin_y() const { return margin.y; }
  CATHEDRION_RECT_PROPERTIES(icon_win)
  int icon_ptn_x() const { return icon_ptn.x; }
  int icon_ptn_y() const { return icon_ptn.y; }
  int icon_scale() const { return m_icon_scale; }
  int have_num_x() const { return have_num.x; }
  int have_num_y() const { return have_num.y; }
  CATHEDRION_RECT_PROPERTIES(name_win)
  int name_x() const { return name_pos.x; }
  int name_y() const { return name_pos.y; }
  int wep_name_x() const { return wep_name_pos.x; }
  int wep_name_y() const { return wep_name_pos.y; }
  CATHEDRION_RECT_PROPERTIES(atk_win)
  int atk_icon_x() const { return atk_icon.x; }
  int atk_icon_y() const { return atk_icon.y; }
  int atk_num_x() const { return atk_num.x; }
  int atk_num_y() const { return atk_num.y; }
  CATHEDRION_RECT_PROPERTIES(price_win)
  int price_icon_x() const { return price_icon.x; }
  int price_icon_y() const { return price_icon.y; }
  int price_num_x() const { return price_num.x; }
  int price_num_y() const { return price_num.y; }
  CATHEDRION_RECT_PROPERTIES(amount_win)
  CATHEDRION_RECT_PROPERTIES(ring_rank_win)
  int ring_rank_icon_x() const { return ring_rank_icon.x; }
  int ring_rank_icon_y() const { return ring_rank_icon.y; }
  CATHEDRION_RECT_PROPERTIES(ring_exp_win)
  CATHEDRION_RECT_PROPERTIES(wep_exp_win)
  int sel_x() const { return sel.x; }
  int sel_y() const { return sel.y; }

  CATHEDRION_LAYOUT_FIELDS(win, wep_win_h, margin, wep_margin_y, icon_win, icon_ptn, icon_ptn_scale,
                           m_icon_scale, have_num, name_win, name_pos, wep_name_pos, atk_win,
                           atk_icon, atk_icon_scale, atk_num, price_win, wep_price_win_x,
                           price_icon, price_icon_scale, price_num, amount_win, wep_amount_win_x,
                           amount_str_x, ring_rank_win, ring_rank_icon, ring_rank_margin_x,
                           ring_exp_win, ring_exp_str_x, wep_exp_win, wep_exp_str_x, sel)
};

}  // namespace cathedrion
