/*
 * Holds the measurements of scroll lists, tabs and item rows, which the layout text sets by field
 * name. Values are read from the fields or through the accessors that the property macros
 * generate, which return the numbers as stored. A field that the text leaves out stays zero. A new
 * field must also go into its record's CATHEDRION_LAYOUT_FIELDS list, or a line that sets it is
 * refused as unknown.
 */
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
  // Must be 1 or more once the list has a section in the text; the default of 0 is refused there.
  // DISP_MAX has no such check.
  int X_MAX = 0;
  // The y pitch must also be 1 or more, while x is not checked.
  LayoutPoint margin;
  // Takes four numbers in the text, although the width has no accessor.
  LayoutRect bar;
  int tab_y = 0;

  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_RECT_PROPERTIES(clip)
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(margin)
  CATHEDRION_POINT_PROPERTIES(bar)
  int bar_h() const { return bar.h; }

  // These spellings are the names used in the text, so renaming a field here means changing the
  // layout files too.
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

  // The two macros name things differently: `win` gives win_x(), while `icon_pos` loses its suffix
  // and gives icon_x().
  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POS_PROPERTIES(icon)
  int name_y() const { return name_pos.y; }
  CATHEDRION_POS_PROPERTIES(chara)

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
  // The text must set this as "m_icon_scale", while code reads it as icon_scale(), because a field
  // and a method cannot share one name. It is separate from icon_ptn_scale.
  int m_icon_scale = 0;
  LayoutPoint have_num;
  LayoutRect name_win;
  // Read as name_x() and name_y(); name_win_x() and name_win_y() belong to the rectangle above.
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
  CATHEDRION_POINT_PROPERTIES(margin)
  CATHEDRION_RECT_PROPERTIES(icon_win)
  CATHEDRION_POINT_PROPERTIES(icon_ptn)
  int icon_scale() const { return m_icon_scale; }
  CATHEDRION_POINT_PROPERTIES(have_num)
  CATHEDRION_RECT_PROPERTIES(name_win)
  CATHEDRION_POS_PROPERTIES(name)
  CATHEDRION_POS_PROPERTIES(wep_name)
  CATHEDRION_RECT_PROPERTIES(atk_win)
  CATHEDRION_POINT_PROPERTIES(atk_icon)
  CATHEDRION_POINT_PROPERTIES(atk_num)
  CATHEDRION_RECT_PROPERTIES(price_win)
  CATHEDRION_POINT_PROPERTIES(price_icon)
  CATHEDRION_POINT_PROPERTIES(price_num)
  CATHEDRION_RECT_PROPERTIES(amount_win)
  CATHEDRION_RECT_PROPERTIES(ring_rank_win)
  CATHEDRION_POINT_PROPERTIES(ring_rank_icon)
  CATHEDRION_RECT_PROPERTIES(ring_exp_win)
  CATHEDRION_RECT_PROPERTIES(wep_exp_win)
  CATHEDRION_POINT_PROPERTIES(sel)

  CATHEDRION_LAYOUT_FIELDS(win, wep_win_h, margin, wep_margin_y, icon_win, icon_ptn, icon_ptn_scale,
                           m_icon_scale, have_num, name_win, name_pos, wep_name_pos, atk_win,
                           atk_icon, atk_icon_scale, atk_num, price_win, wep_price_win_x,
                           price_icon, price_icon_scale, price_num, amount_win, wep_amount_win_x,
                           amount_str_x, ring_rank_win, ring_rank_icon, ring_rank_margin_x,
                           ring_exp_win, ring_exp_str_x, wep_exp_win, wep_exp_str_x, sel)
};

}  // namespace cathedrion
