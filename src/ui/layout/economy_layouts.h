/*
 * Describes where the gacha, secret room, achievements, roulette and item shop screens put their
 * panels, rows, buttons and dialogs. Parts are declared before the screen that contains them,
 * because they are held by value; a value is reached by going down from the screen, as from
 * GatyaMenuLayoutData to topData to btn. The accessors written out here just pick a number from a
 * field, and add no offset or margin on the way. Every struct repeats its fields in its closing
 * list, in the same order, so both places change together.
 */
#pragma once

#include <vector>

#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/layout/unread_layouts.h"

namespace cathedrion {

// The description of a sticker among the gacha results.
struct GatyaResultStickerDescriptionLayoutData {
  LayoutRect main;
  int str_y = 0;
  int str_margin_y = 0;

  CATHEDRION_RECT_PROPERTIES(main)

  CATHEDRION_LAYOUT_FIELDS(main, str_y, str_margin_y)
};

// The first panel of the gacha.
struct GatyaTopLayoutData {
  LayoutRect main;
  int tab_y = 0;
  LayoutRect line;
  LayoutPoint title_pos;
  LayoutPoint name_pos;
  LayoutPoint rate_str_pos;
  LayoutPoint rate_num_pos;
  LayoutPoint info_pos;
  LayoutPoint str_pos;
  LayoutPoint str_tbl_pos;
  int str_margin_y = 0;
  LayoutPoint ptn_pos;
  int ptn_scale = 0;
  // A place without a size. The width and height of a draw button are in GatyaButtonLayoutData, so
  // a taller button there may need a larger btn_margin_y here.
  LayoutPoint btn;
  int btn_margin_y = 0;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(title)
  CATHEDRION_POS_PROPERTIES(name)
  CATHEDRION_POS_PROPERTIES(rate_str)
  CATHEDRION_POS_PROPERTIES(rate_num)
  CATHEDRION_POS_PROPERTIES(info)
  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_POS_PROPERTIES(str_tbl)
  CATHEDRION_POS_PROPERTIES(ptn)
  CATHEDRION_POINT_PROPERTIES(btn)

  CATHEDRION_LAYOUT_FIELDS(main, tab_y, line, title_pos, name_pos, rate_str_pos, rate_num_pos,
                           info_pos, str_pos, str_tbl_pos, str_margin_y, ptn_pos, ptn_scale, btn,
                           btn_margin_y)
};

// The panel beside the list of rarities.
struct GatyaSubLayoutData {
  LayoutRect win;
  LayoutPoint str_pos;
  LayoutPoint num_pos;
  LayoutPoint item_pos;
  int item_margin_y = 0;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_POS_PROPERTIES(num)
  CATHEDRION_POS_PROPERTIES(item)

  CATHEDRION_LAYOUT_FIELDS(win, str_pos, num_pos, item_pos, item_margin_y)
};

// One row of the list of rarities.
struct GatyaRareLayoutData {
  LayoutPoint rare_pos;
  LayoutPoint name_pos;
  LayoutPoint str_pos;
  LayoutPoint num_pos;
  LayoutPoint max_pos;
  LayoutRect line;

  CATHEDRION_POS_PROPERTIES(rare)
  CATHEDRION_POS_PROPERTIES(name)
  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_POS_PROPERTIES(num)
  CATHEDRION_POS_PROPERTIES(max)
  CATHEDRION_POINT_PROPERTIES(line)
  int line_w() const { return line.w; }

  CATHEDRION_LAYOUT_FIELDS(rare_pos, name_pos, str_pos, num_pos, max_pos, line)
};

// One draw button.
struct GatyaButtonLayoutData {
  LayoutRect win;
  int num_x = 0;
  // A second x for the number, as str_x2 is for the text. Neither has a y of its own, and nothing
  // here settles when it replaces the first; the drawing code decides.
  int num_x2 = 0;
  int num_scale = 0;
  int icon_scale = 0;
  int icon_x = 0;
  LayoutPoint str_pos;
  int str_x2 = 0;
  LayoutPoint point_pos;

  int win_w() const { return win.w; }
  int win_h() const { return win.h; }
  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_POS_PROPERTIES(point)

  CATHEDRION_LAYOUT_FIELDS(win, num_x, num_x2, num_scale, icon_scale, icon_x, str_pos, str_x2,
                           point_pos)
};

// The gacha's help page.
struct GatyaHelpLayoutData {
  LayoutRect win;
  int str_y = 0;
  int str_margin_y = 0;
  int str_offset_y = 0;
  // Starts empty, unlike the integers around it, which start at 0, so check its size before
  // indexing. Copying the struct copies the whole table, so hold it by reference in code that runs
  // each frame.
  std::vector<int> title_tbl;

  CATHEDRION_RECT_PROPERTIES(win)

  CATHEDRION_LAYOUT_FIELDS(win, str_y, str_margin_y, str_offset_y, title_tbl)
};

// The gacha screens. `main_win` is the result window and `skip` the button below it.
struct GatyaMenuLayoutData {
  GatyaResultStickerDescriptionLayoutData stickerData;
  LayoutRect main_win;
  // Three numbers in place of a rectangle: the two heights, line_y and line_y2, share the single
  // line_w.
  int line_y = 0;
  int line_y2 = 0;
  int line_w = 0;
  int str_y = 0;
  int str_margin_y = 0;
  int title_y = 0;
  LayoutPoint btn_win;
  int btn_margin_y = 0;
  LayoutRect tab_win;
  int tab_margin_x = 0;
  // The accessors drop _win and are called point_x() and point_y(). buttonData has a point_pos of
  // its own, which is a different value under a similar name.
  LayoutPoint point_win;
  LayoutPoint point_num;
  int kakin_y = 0;
  LayoutRect skip;
  // Its accessors insert win: result_dialog_win_x() returns result_dialog.x. The fields below,
  // such as result_dialog_name_y, are plain numbers that do not change when this rectangle does,
  // so check them after moving or resizing the dialog.
  LayoutRect result_dialog;
  int result_item_win_y = 0;
  int result_line_y = 0;
  int result_line_w = 0;
  int result_dialog_name_y = 0;
  int result_dialog_description_y = 0;
  int result_dialog_description_margin_y = 0;
  // Names recur one level down: topData.btn_margin_y and the btn_margin_y above are two values, so
  // check the path before changing one.
  GatyaTopLayoutData topData;
  GatyaSubLayoutData subData;
  GatyaRareLayoutData rareData;
  GatyaButtonLayoutData buttonData;
  GatyaResultLayoutData resultData;
  GatyaHelpLayoutData helpData;

  CATHEDRION_RECT_PROPERTIES(main_win)
  CATHEDRION_POINT_PROPERTIES(btn_win)
  CATHEDRION_RECT_PROPERTIES(tab_win)
  int point_x() const { return point_win.x; }
  int point_y() const { return point_win.y; }
  CATHEDRION_POINT_PROPERTIES(point_num)
  int skip_y() const { return skip.y; }
  int skip_w() const { return skip.w; }
  int skip_h() const { return skip.h; }
  int result_dialog_win_x() const { return result_dialog.x; }
  int result_dialog_win_y() const { return result_dialog.y; }
  int result_dialog_win_w() const { return result_dialog.w; }
  int result_dialog_win_h() const { return result_dialog.h; }

  CATHEDRION_LAYOUT_FIELDS(stickerData, main_win, line_y, line_y2, line_w, str_y, str_margin_y,
                           title_y, btn_win, btn_margin_y, tab_win, tab_margin_x, point_win,
                           point_num, kakin_y, skip, result_dialog, result_item_win_y,
                           result_line_y, result_line_w, result_dialog_name_y,
                           result_dialog_description_y, result_dialog_description_margin_y, topData,
                           subData, rareData, buttonData, resultData, helpData)
};

// The window that counts what is left in a box.
struct GatyaNumWinLayoutData {
  LayoutRect main;
  // The contents of the window have an x alone; their height is left to the drawing code.
  int icon_x = 0;
  int icon_scale = 0;
  int str_x = 0;
  int num_x = 0;

  CATHEDRION_RECT_PROPERTIES(main)

  CATHEDRION_LAYOUT_FIELDS(main, icon_x, icon_scale, str_x, num_x)
};

// The view of a gacha box.
struct GatyaBoxMenuLayoutData {
  LayoutRect rank_win;
  // The second and third windows store a place and no size, so rank_win is the one source of width
  // and height among the three. The accessors put the digit last: rank_win_x2() reads rank_win2.x.
  LayoutPoint rank_win2;
  LayoutPoint rank_win3;
  GatyaNumWinLayoutData numWinData;

  CATHEDRION_RECT_PROPERTIES(rank_win)
  int rank_win_x2() const { return rank_win2.x; }
  int rank_win_y2() const { return rank_win2.y; }
  int rank_win_x3() const { return rank_win3.x; }
  int rank_win_y3() const { return rank_win3.y; }

  CATHEDRION_LAYOUT_FIELDS(rank_win, rank_win2, rank_win3, numWinData)
};

// The first panel of the secret room and its explanation window.
struct HimituTopLayoutData {
  int str_y = 0;
  int str_margin_y = 0;
  LayoutRect line;
  LayoutRect buy;
  LayoutRect sub_btn;
  LayoutRect sub_win;
  int sub_str_margin_y = 0;

  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_RECT_PROPERTIES(buy)
  CATHEDRION_RECT_PROPERTIES(sub_btn)
  CATHEDRION_RECT_PROPERTIES(sub_win)

  CATHEDRION_LAYOUT_FIELDS(str_y, str_margin_y, line, buy, sub_btn, sub_win, sub_str_margin_y)
};

// One boost: its switch `btn_win` and its level-up button `open_win`.
struct HimituButtonLayoutData {
  // btn_win and open_win are placed independently, so moving a boost's switch does not take its
  // level-up button along.
  LayoutRect btn_win;
  LayoutRect open_win;
  LayoutPoint str_pos;
  int str_sub_x = 0;
  int icon_scale = 0;
  int icon_x = 0;
  int open_str_x = 0;

  CATHEDRION_RECT_PROPERTIES(btn_win)
  CATHEDRION_RECT_PROPERTIES(open_win)
  CATHEDRION_POS_PROPERTIES(str)

  CATHEDRION_LAYOUT_FIELDS(btn_win, open_win, str_pos, str_sub_x, icon_scale, icon_x, open_str_x)
};

// The dialog that asks how many to exchange.
struct HimituDialogLayoutData {
  LayoutRect main;
  int str_y = 0;
  int num_y = 0;
  // Kept as loose numbers, where the shop's count dialog has a point called arrow. There are no
  // accessors, so read the fields.
  int arrow_x = 0;
  int arrow_y = 0;
  int arrow_margin_x = 0;
  int arrow_scale = 0;
  LayoutRect gold_win;
  LayoutRect line;
  LayoutRect btn;

  CATHEDRION_RECT_PROPERTIES(main)
  int gold_win_y() const { return gold_win.y; }
  int gold_win_w() const { return gold_win.w; }
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  int btn_y() const { return btn.y; }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }

  CATHEDRION_LAYOUT_FIELDS(main, str_y, num_y, arrow_x, arrow_y, arrow_margin_x, arrow_scale,
                           gold_win, line, btn)
};

// The secret room.
struct HimituMenuLayoutData {
  // The screen adds no accessors of its own, so a value is reached through one of the four parts.
  HimituTopLayoutData topData;
  ScrollLayoutData listData;
  HimituButtonLayoutData buttonData;
  HimituDialogLayoutData dialogData;

  CATHEDRION_LAYOUT_FIELDS(topData, listData, buttonData, dialogData)
};

// The completion rate, and one achievement row.
struct JissekiMenuData {
  LayoutPoint progress;
  LayoutPoint name;
  // Here the whole rectangle is passed to CATHEDRION_RECT_PROPERTIES, so x and h can be used as
  // well as y and w.
  LayoutRect line;
  LayoutPoint reward;
  LayoutPoint num;
  LayoutPoint btn;

  CATHEDRION_POINT_PROPERTIES(progress)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_RECT_PROPERTIES(line)
  CATHEDRION_POINT_PROPERTIES(reward)
  CATHEDRION_POINT_PROPERTIES(num)
  CATHEDRION_POINT_PROPERTIES(btn)

  CATHEDRION_LAYOUT_FIELDS(progress, name, line, reward, num, btn)
};

// The achievements screen.
struct JissekiMenuLayoutData {
  ScrollLayoutData listData;
  JissekiMenuData jissekiData;

  CATHEDRION_LAYOUT_FIELDS(listData, jissekiData)
};

// The roulette's window and its repeated cells.
struct RouletteTopLayoutData {
  LayoutRect main;
  LayoutRect win;
  // Widening win leaves this as it is, so check the gaps between cells after a change.
  LayoutPoint win_margin;
  int str_y = 0;
  LayoutPoint ofs;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POINT_PROPERTIES(win_margin)
  CATHEDRION_POINT_PROPERTIES(ofs)

  CATHEDRION_LAYOUT_FIELDS(main, win, win_margin, str_y, ofs)
};

// The daily roulette.
struct RouletteMenuLayoutData {
  RouletteTopLayoutData topData;

  CATHEDRION_LAYOUT_FIELDS(topData)
};

// The item shop: buy button, money window and count dialog.
struct ShopMenuLayoutData {
  LayoutRect buy_btn;
  // Just the place of kakin_btn has accessors; all_btn adds its width. Their heights, and the
  // width of kakin_btn, have to be read from the fields.
  LayoutRect kakin_btn;
  LayoutRect all_btn;
  LayoutRect gold_win;
  int gold_str_x = 0;
  int gold_icon_x = 0;
  // Also serves the total window: total_icon_scale() returns this value, so setting it to 80 gives
  // 80 for both icons. A separate scale would need a new field, listed at the end as well.
  int gold_icon_scale = 0;
  int gold_num_x = 0;
  LayoutRect total_win;
  int total_icon_x = 0;
  int total_str_x = 0;
  int total_num_x = 0;
  LayoutRect count_dialog;
  int count_item_y = 0;
  int count_str_y = 0;
  LayoutRect count_dialog_num_win;
  // Its accessors add the dialog's prefix, count_dialog_arrow_x() and count_dialog_arrow_y(), in
  // line with the margin and scale fields that follow.
  LayoutPoint arrow;
  int count_dialog_arrow_margin_x = 0;
  int count_dialog_arrow_scale = 0;
  int count_dialog_line_y = 0;
  int count_dialog_line_w = 0;
  // No height is stored for the buttons, in contrast to the btn rectangle of
  // HimituDialogLayoutData.
  int count_dialog_btn_y = 0;
  int count_dialog_btn_w = 0;

  CATHEDRION_RECT_PROPERTIES(buy_btn)
  CATHEDRION_POINT_PROPERTIES(kakin_btn)
  CATHEDRION_POINT_PROPERTIES(all_btn)
  int all_btn_w() const { return all_btn.w; }
  CATHEDRION_RECT_PROPERTIES(gold_win)
  int total_icon_scale() const { return gold_icon_scale; }
  CATHEDRION_RECT_PROPERTIES(total_win)
  CATHEDRION_RECT_PROPERTIES(count_dialog)
  int count_dialog_num_win_y() const { return count_dialog_num_win.y; }
  int count_dialog_num_win_w() const { return count_dialog_num_win.w; }
  int count_dialog_num_win_h() const { return count_dialog_num_win.h; }
  int count_dialog_arrow_x() const { return arrow.x; }
  int count_dialog_arrow_y() const { return arrow.y; }

  CATHEDRION_LAYOUT_FIELDS(buy_btn, kakin_btn, all_btn, gold_win, gold_str_x, gold_icon_x,
                           gold_icon_scale, gold_num_x, total_win, total_icon_x, total_str_x,
                           total_num_x, count_dialog, count_item_y, count_str_y,
                           count_dialog_num_win, arrow, count_dialog_arrow_margin_x,
                           count_dialog_arrow_scale, count_dialog_line_y, count_dialog_line_w,
                           count_dialog_btn_y, count_dialog_btn_w)
};

}  // namespace cathedrion
