/*
 * Holds the positions, sizes and scales of the item, save, status, crystal, warp and skill screens
 * as plain data. Each record keeps its numbers in public members and adds read-only accessors that
 * split points and rectangles into single ints. Larger records own smaller ones by value, as
 * ItemMenuLayoutData owns its list, button and description data. Each record ends with a
 * CATHEDRION_LAYOUT_FIELDS line that repeats its members in declaration order, so adding, renaming
 * or removing a member means editing that line too. No value is checked here.
 */
#pragma once

#include <vector>

#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/layout/unread_layouts.h"

namespace cathedrion {

// The description of an item; `main` is where the "no items" message stands.
struct ItemDescriptionLayoutData final : IMainWinData {
  LayoutRect main;
  LayoutRect win;
  int line_y1 = 0;
  int line_y2 = 0;
  int line_w = 0;
  int name_y = 0;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  // A lone y without an x of its own. The first text position is the whole point str_pos, which
  // str_y1() and str_x() read.
  int str_y2 = 0;

  // Goes with the IMainWinData base and takes no member name, unlike the line for win below it.
  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_RECT_PROPERTIES(win)
  int str_y1() const { return str_pos.y; }
  int str_x() const { return str_pos.x; }

  CATHEDRION_LAYOUT_FIELDS(main, win, line_y1, line_y2, line_w, name_y, str_pos, str_margin_y,
                           str_y2)
};

// The item lists and their description window.
struct ItemMenuLayoutData {
  ScrollLayoutData listData;
  // LayoutData also has an m_itemButton of this type. The two are separate objects, so changing
  // one leaves the other as it was.
  ItemButtonLayoutData buttonData;
  LayoutRect list_win;
  LayoutRect bar;
  ItemDescriptionLayoutData descriptionData;

  // bar is a rectangle but goes through the point macro, so its height needs the separate bar_h()
  // accessor.
  CATHEDRION_RECT_PROPERTIES(list_win)
  CATHEDRION_POINT_PROPERTIES(bar)
  int bar_h() const { return bar.h; }

  CATHEDRION_LAYOUT_FIELDS(listData, buttonData, list_win, bar, descriptionData)
};

// The save and load screens: slot list, quest panel and party panel.
struct SaveMenuLayoutData {
  LayoutRect list_win;
  LayoutRect btn_win;
  int btn_margin_y = 0;
  LayoutPoint btn_name;
  int btn_line_y = 0;
  int btn_line_w = 0;
  LayoutPoint btn_time;
  LayoutPoint btn_str;
  LayoutPoint btn_map;
  LayoutRect quest_win;
  // Passed to the position macro as quest, without the _pos ending, while quest_win, quest_title
  // and quest_str are passed under their full names.
  LayoutPoint quest_pos;
  LayoutPoint quest_title;
  int quest_line_y = 0;
  int quest_line_w = 0;
  LayoutPoint quest_str;
  int quest_str_margin_y = 0;
  LayoutRect info_win;
  int info_str_y = 0;
  int chara_y = 0;
  int chara_margin_x = 0;
  int chara_ofs_x = 0;
  LayoutPoint chara_lv;
  LayoutPoint chara_lv_num;
  LayoutPoint gold;
  LayoutPoint guild;
  LayoutPoint kakin;
  // A rectangle that carries its own width, whereas btn_line_y and quest_line_y are bare ints with
  // a separate width member beside them.
  LayoutRect info_line;

  CATHEDRION_RECT_PROPERTIES(list_win)
  CATHEDRION_RECT_PROPERTIES(btn_win)
  CATHEDRION_POINT_PROPERTIES(btn_name)
  CATHEDRION_POINT_PROPERTIES(btn_time)
  CATHEDRION_POINT_PROPERTIES(btn_str)
  CATHEDRION_POINT_PROPERTIES(btn_map)
  CATHEDRION_RECT_PROPERTIES(quest_win)
  CATHEDRION_POS_PROPERTIES(quest)
  CATHEDRION_POINT_PROPERTIES(quest_title)
  CATHEDRION_POINT_PROPERTIES(quest_str)
  CATHEDRION_RECT_PROPERTIES(info_win)
  CATHEDRION_POINT_PROPERTIES(chara_lv)
  CATHEDRION_POINT_PROPERTIES(chara_lv_num)
  CATHEDRION_POINT_PROPERTIES(gold)
  CATHEDRION_POINT_PROPERTIES(guild)
  CATHEDRION_POINT_PROPERTIES(kakin)
  CATHEDRION_POINT_PROPERTIES(info_line)
  int info_line_w() const { return info_line.w; }

  CATHEDRION_LAYOUT_FIELDS(list_win, btn_win, btn_margin_y, btn_name, btn_line_y, btn_line_w,
                           btn_time, btn_str, btn_map, quest_win, quest_pos, quest_title,
                           quest_line_y, quest_line_w, quest_str, quest_str_margin_y, info_win,
                           info_str_y, chara_y, chara_margin_x, chara_ofs_x, chara_lv, chara_lv_num,
                           gold, guild, kakin, info_line)
};

// The status screen. `main_add` enlarges the window on the name tab.
struct StateMenuLayoutData {
  LayoutRect main;
  // Holds an amount of size, not a place: x is extra width and y is extra height. A 400 by 300
  // main with a main_add of (50, 20) grows to 450 by 320.
  LayoutPoint main_add;
  LayoutRect line;
  int line_margin_y = 0;
  LayoutPoint name;
  LayoutPoint name_btn;
  LayoutPoint shougou_str;
  LayoutPoint stat_str;
  LayoutPoint stat_num;
  LayoutPoint stat_margin;
  LayoutPoint prof_str;
  int prof_margin_y = 0;
  LayoutPoint tab;

  CATHEDRION_RECT_PROPERTIES(main)
  int main_add_w() const { return main_add.x; }
  int main_add_h() const { return main_add.y; }
  CATHEDRION_RECT_PROPERTIES(line)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_POINT_PROPERTIES(name_btn)
  CATHEDRION_POINT_PROPERTIES(shougou_str)
  CATHEDRION_POINT_PROPERTIES(stat_str)
  CATHEDRION_POINT_PROPERTIES(stat_num)
  CATHEDRION_POINT_PROPERTIES(stat_margin)
  CATHEDRION_POINT_PROPERTIES(prof_str)
  CATHEDRION_POINT_PROPERTIES(tab)

  CATHEDRION_LAYOUT_FIELDS(main, main_add, line, line_margin_y, name, name_btn, shougou_str,
                           stat_str, stat_num, stat_margin, prof_str, prof_margin_y, tab)
};

// The crystal screen. `stone_pos` holds the six stones' offsets from `base_pos`.
struct SatanMenuLayoutData {
  LayoutPoint base_pos;
  // The accessors index this vector without a range check, so stone must lie between 0 and
  // stone_pos.size() - 1. A default-made record has an empty vector and therefore no valid index.
  std::vector<LayoutPoint> stone_pos;
  LayoutRect key;
  LayoutPoint staff_pos;
  LayoutPoint arrow_pos;

  CATHEDRION_POS_PROPERTIES(base)
  CATHEDRION_RECT_PROPERTIES(key)
  CATHEDRION_POS_PROPERTIES(staff)
  CATHEDRION_POS_PROPERTIES(arrow)
  int GetStoneX(int stone) const { return stone_pos[stone].x; }
  // Gives the offset alone, so the caller adds the base: a base y of 200 and a stone y of -30 put
  // the stone at 170.
  int GetStoneY(int stone) const { return stone_pos[stone].y; }

  CATHEDRION_LAYOUT_FIELDS(base_pos, stone_pos, key, staff_pos, arrow_pos)
};

// One destination row, with the mark that pops up over the story's next destination.
struct WarpButtonLayoutData {
  // The accessors offer the width and height; x and y have to be read from win itself.
  LayoutRect win;
  int icon_x = 0;
  int icon_scale = 0;
  int name_x = 0;
  int pop_x = 0;
  int pop_y = 0;
  int pop_scale = 0;

  int win_w() const { return win.w; }
  int win_h() const { return win.h; }

  CATHEDRION_LAYOUT_FIELDS(win, icon_x, icon_scale, name_x, pop_x, pop_y, pop_scale)
};

// The panel of the chosen destination.
struct WarpDescriptionData {
  LayoutRect main;
  int name_y = 0;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutRect line;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  int str_x2 = 0;
  // The accessors below leave out btn.x. The separate btn_icon_x is an x for the icon, not for the
  // button.
  LayoutRect btn;
  int btn_icon_scale = 0;
  int btn_icon_x = 0;
  int pop_x = 0;
  int pop_y = 0;
  int pop_scale = 0;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_POS_PROPERTIES(icon)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(str)
  int btn_y() const { return btn.y; }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }

  CATHEDRION_LAYOUT_FIELDS(main, name_y, icon_pos, icon_scale, line, str_pos, str_margin_y, str_x2,
                           btn, btn_icon_scale, btn_icon_x, pop_x, pop_y, pop_scale)
};

// The warp menu.
struct WarpMenuLayoutData {
  // The four parts are stored by value, so copying the menu copies all of them; hold a reference
  // when reading.
  ScrollLayoutData listData;
  WarpButtonLayoutData buttonData;
  WarpDescriptionData descriptionData;
  WarpPointLayoutData pointData;
  LayoutRect map;
  int map_scale = 0;

  CATHEDRION_RECT_PROPERTIES(map)

  CATHEDRION_LAYOUT_FIELDS(listData, buttonData, descriptionData, pointData, map, map_scale)
};

// The description of a skill.
struct SkillDescriptionLayoutData {
  // Unlike ItemDescriptionLayoutData, this record has no IMainWinData base and no main rectangle;
  // its window is win.
  LayoutRect win;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutPoint name_pos;
  int line_y1 = 0;
  int line_y2 = 0;
  int line_w = 0;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  int str_y2 = 0;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POS_PROPERTIES(icon)
  CATHEDRION_POS_PROPERTIES(name)
  int str_y1() const { return str_pos.y; }
  int str_x() const { return str_pos.x; }

  CATHEDRION_LAYOUT_FIELDS(win, icon_pos, icon_scale, name_pos, line_y1, line_y2, line_w, str_pos,
                           str_margin_y, str_y2)
};

// The skill screen.
struct SkillMenuLayoutData {
  LayoutRect list;
  // A bare point. The contents of the description windows are in descriptionData and
  // wepDescriptionData, which have different types and cannot stand in for each other.
  LayoutPoint description;
  LayoutPoint mp_num_pos;
  int ap_x = 0;
  int ap_margin_x = 0;
  LayoutPoint wait_num_pos;
  int wait_scale = 0;
  int pow_x = 0;
  int pow_y = 0;
  // A second x for pow, with no second y to go with it.
  int pow_x2 = 0;
  int rank_size = 0;
  SkillCharaSelectLayoutData charaData;
  SkillDescriptionLayoutData descriptionData;
  WepSkillDescriptionLayoutData wepDescriptionData;
  SkillButtonLayoutData skillButtonData;

  CATHEDRION_RECT_PROPERTIES(list)
  CATHEDRION_POINT_PROPERTIES(description)
  CATHEDRION_POS_PROPERTIES(mp_num)
  CATHEDRION_POS_PROPERTIES(wait_num)

  CATHEDRION_LAYOUT_FIELDS(list, description, mp_num_pos, ap_x, ap_margin_x, wait_num_pos,
                           wait_scale, pow_x, pow_y, pow_x2, rank_size, charaData, descriptionData,
                           wepDescriptionData, skillButtonData)
};

}  // namespace cathedrion
