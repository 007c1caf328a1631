/*
 * Holds the measurements of the title, configuration, option, help and information screens, as
 * numbers that the layout text supplies. A screen's record nests those of its pages and rows, and
 * a section is named by the path through them, as in "titleMenuData.topMenuData". Fields are
 * filled by name through CATHEDRION_LAYOUT_FIELDS and can then be read through accessors. Some
 * accessors return a rectangle's corner as stored and others its left and top edges, which differ
 * once a size is negative.
 */
#pragma once

#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/layout/unread_layouts.h"

namespace cathedrion {

// The title menu: its first button and the pitch of the others.
struct TitleTopMenuLayoutData {
  LayoutRect btn;
  int btn_x2 = 0;
  LayoutPoint btn_margin;

  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(btn_margin)

  CATHEDRION_LAYOUT_FIELDS(btn, btn_x2, btn_margin)
};

// The title screen.
struct TitleMenuLayoutData {
  // The text must have a section for this record or the layout is refused. Fields missing from
  // that section are not reported and stay zero.
  TitleTopMenuLayoutData topMenuData;

  CATHEDRION_LAYOUT_FIELDS(topMenuData)
};

// The first page of the configuration screen: play time, button grid and quest panel.
struct ConfigTopLayoutData {
  LayoutRect main;
  // Read as time_str_x() and time_str_y(), whereas `time_pos` below loses its suffix and becomes
  // time_x() and time_y().
  LayoutPoint time_str;
  LayoutPoint time_pos;
  // Only y and w have accessors, but the text must still give all four numbers, as a rectangle
  // with fewer is refused.
  LayoutRect line;
  LayoutPoint btn_pos;
  LayoutPoint margin;
  int main_ofs_y = 0;
  LayoutPoint quest_ofs;

  // CATHEDRION_MAIN_WIN_PROPERTIES would not compile here: its methods are overrides, and this
  // record does not derive from IMainWinData.
  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_POINT_PROPERTIES(time_str)
  CATHEDRION_POS_PROPERTIES(time)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(margin)
  CATHEDRION_POINT_PROPERTIES(quest_ofs)

  CATHEDRION_LAYOUT_FIELDS(main, time_str, time_pos, line, btn_pos, margin, main_ofs_y, quest_ofs)
};

// One button of the configuration screen.
struct ConfigButtonLayoutData {
  LayoutRect win;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutPoint name_pos;

  int win_w() const { return win.w; }
  int win_h() const { return win.h; }
  int icon_x() const { return icon_pos.x; }
  CATHEDRION_POS_PROPERTIES(name)

  CATHEDRION_LAYOUT_FIELDS(win, icon_pos, icon_scale, name_pos)
};

// The configuration screen.
struct ConfigMenuLayoutData {
  // Each nested record has its own section, and it is filled even when the text has no section for
  // the outer record.
  ConfigTopLayoutData topData;
  ConfigButtonLayoutData buttonData;

  CATHEDRION_LAYOUT_FIELDS(topData, buttonData)
};

// The option page of the configuration screen.
struct OptionTopMenuLayoutData {
  LayoutRect line;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  LayoutPoint version_pos;
  // Its section is checked like that of any scroll list, so it must set X_MAX and margin's y to 1
  // or more.
  ScrollLayoutData listData;

  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  int str_y() const { return str_pos.y; }
  CATHEDRION_POS_PROPERTIES(version)

  CATHEDRION_LAYOUT_FIELDS(line, str_pos, str_margin_y, version_pos, listData)
};

// One option row. The gauge's tap area reaches `vol_ofs` beyond it on either side.
struct OptionButtonLayoutData {
  LayoutPoint label_name_pos;
  LayoutRect line;
  LayoutPoint name_pos;
  LayoutRect key;
  LayoutRect btn;
  LayoutRect vol;
  int vol_ofs = 0;

  // This gives label_name_x() and label_name_y(), which stay apart from the name_x() and name_y()
  // made from `name_pos`.
  CATHEDRION_POS_PROPERTIES(label_name)
  CATHEDRION_POINT_PROPERTIES(line)
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(name)
  CATHEDRION_RECT_PROPERTIES(key)
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_RECT_PROPERTIES(vol)

  CATHEDRION_LAYOUT_FIELDS(label_name_pos, line, name_pos, key, btn, vol, vol_ofs)
};

// The terms button, centred on the screen.
struct EulaButtonLayoutData {
  LayoutRect win;

  CATHEDRION_RECT_PROPERTIES(win)

  CATHEDRION_LAYOUT_FIELDS(win)
};

// The screen that sets the opacity of the on-screen buttons.
struct OptionPadCustomData {
  LayoutRect description_win;
  LayoutPoint description;
  LayoutRect custom_win;
  LayoutPoint custom_str;
  int custom_str_margin_y = 0;
  LayoutRect button;
  int button_margin_y = 0;
  LayoutRect icon_win;
  // A plain number, not the x of `icon_win`, which is read as icon_win_x().
  int icon_x = 0;
  int icon_scale = 0;
  int icon_str_x = 0;

  // The corner is the left and top edge whatever the sign of the size, but the size keeps its
  // sign. With x = 500 and w = -200 this returns 300, while description_win_w() still returns
  // -200.
  int description_win_x() const { return description_win.MinX(); }
  int description_win_y() const { return description_win.MinY(); }
  int description_win_w() const { return description_win.w; }
  int description_win_h() const { return description_win.h; }
  CATHEDRION_POINT_PROPERTIES(description)
  int custom_win_x() const { return custom_win.MinX(); }
  int custom_win_y() const { return custom_win.MinY(); }
  int custom_win_w() const { return custom_win.w; }
  int custom_win_h() const { return custom_win.h; }
  CATHEDRION_POINT_PROPERTIES(custom_str)
  int button_x() const { return button.MinX(); }
  int button_y() const { return button.MinY(); }
  int button_w() const { return button.w; }
  int button_h() const { return button.h; }
  // Unlike the other rectangles of this record, this one returns its corner as stored, so a
  // negative size would leave x and y at the right or bottom edge.
  CATHEDRION_RECT_PROPERTIES(icon_win)

  CATHEDRION_LAYOUT_FIELDS(description_win, description, custom_win, custom_str,
                           custom_str_margin_y, button, button_margin_y, icon_win, icon_x,
                           icon_scale, icon_str_x)
};

// The option list and the settings of the on-screen pad.
struct OptionMenuLayoutData {
  OptionTopMenuLayoutData topData;
  OptionButtonLayoutData buttonData;
  EulaButtonLayoutData eulaButtonData;
  NasuFontButtonLayoutData nasuFontButtonData;
  // From here on the plain fields are set in this record's own section, not in those of the nested
  // records above.
  int option_header_h = 0;
  LayoutRect option_main;
  LayoutPoint option_str;
  int option_str_margin_y = 0;
  LayoutRect str_tap_area;
  LayoutRect btn_win;
  LayoutPoint btn_str;
  // A point in spite of its name, so the text gives two numbers; four would be refused.
  LayoutPoint vol_win;
  // A rectangle in spite of its suffix, so it takes four numbers and its accessors keep the whole
  // name, as in bar_pos_x().
  LayoutRect bar_pos;
  LayoutRect bar_actWin;
  LayoutPoint version_str;
  // Set in the text as "m_line_len" and read through line_len().
  int m_line_len = 0;
  OptionPadCustomData padData;

  // These accessors turn the corner into the left and top edges, as those of OptionPadCustomData
  // do, and likewise leave the sign of the size alone.
  int option_main_x() const { return option_main.MinX(); }
  int option_main_y() const { return option_main.MinY(); }
  int option_main_w() const { return option_main.w; }
  int option_main_h() const { return option_main.h; }
  CATHEDRION_POINT_PROPERTIES(option_str)
  int str_tap_area_x() const { return str_tap_area.MinX(); }
  int str_tap_area_y() const { return str_tap_area.MinY(); }
  int str_tap_area_w() const { return str_tap_area.w; }
  int str_tap_area_h() const { return str_tap_area.h; }
  int btn_win_x() const { return btn_win.MinX(); }
  int btn_win_y() const { return btn_win.MinY(); }
  int btn_win_w() const { return btn_win.w; }
  int btn_win_h() const { return btn_win.h; }
  CATHEDRION_POINT_PROPERTIES(btn_str)
  CATHEDRION_POINT_PROPERTIES(vol_win)
  int bar_pos_x() const { return bar_pos.MinX(); }
  int bar_pos_y() const { return bar_pos.MinY(); }
  int bar_pos_w() const { return bar_pos.w; }
  int bar_pos_h() const { return bar_pos.h; }
  int bar_actWin_x() const { return bar_actWin.MinX(); }
  int bar_actWin_y() const { return bar_actWin.MinY(); }
  int bar_actWin_w() const { return bar_actWin.w; }
  int bar_actWin_h() const { return bar_actWin.h; }
  // Comes from `version_str` of this record. The accessor of the same name in `topData` reads its
  // `version_pos`, so the two can differ.
  int version_x() const { return version_str.x; }
  int version_y() const { return version_str.y; }
  int line_len() const { return m_line_len; }
  // The reference points into this record and is valid only as long as the record is.
  const OptionPadCustomData& pad() const { return padData; }

  // The macro takes both the name and the field from each entry, so the order of the list does not
  // affect which value a field gets.
  CATHEDRION_LAYOUT_FIELDS(topData, buttonData, eulaButtonData, nasuFontButtonData, option_header_h,
                           option_main, option_str, option_str_margin_y, str_tap_area, btn_win,
                           btn_str, vol_win, bar_pos, bar_actWin, version_str, m_line_len, padData)
};

// The first page of the help.
struct HelpTopMenuLayoutData {
  LayoutRect main;
  // A plain number that is itself the field, so it is read without a call, unlike line_y() below.
  int str_y = 0;
  int str_margin_y = 0;
  LayoutRect line;
  LayoutRect btn;
  LayoutPoint margin;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(margin)

  CATHEDRION_LAYOUT_FIELDS(main, str_y, str_margin_y, line, btn, margin)
};

// The help screens: first page, topic list and text page.
struct HelpMenuLayoutData {
  HelpTopMenuLayoutData topData;
  // This list has a section apart from that of `topData`, with the same demands on X_MAX and
  // margin's y as other scroll lists.
  ScrollLayoutData listData;
  LayoutRect help_main;
  LayoutPoint description_pos;
  LayoutPoint line_pos;
  // A field without an accessor here, whereas OptionMenuLayoutData offers its line length as a
  // method.
  int line_len = 0;
  LayoutRect help_btn;
  LayoutPoint help_btn_margin;
  LayoutPoint help_btn_str;
  int help_str_start_y = 0;
  LayoutRect help_drag_area;
  LayoutRect help_bar_pos;

  // With y = 40 and h = -30, help_main_y() returns 10 and help_main_h() returns -30, so adding the
  // two does not give the bottom edge.
  int help_main_x() const { return help_main.MinX(); }
  int help_main_y() const { return help_main.MinY(); }
  int help_main_w() const { return help_main.w; }
  int help_main_h() const { return help_main.h; }
  CATHEDRION_POS_PROPERTIES(description)
  CATHEDRION_POS_PROPERTIES(line)
  int help_btn_x() const { return help_btn.MinX(); }
  int help_btn_y() const { return help_btn.MinY(); }
  int help_btn_w() const { return help_btn.w; }
  int help_btn_h() const { return help_btn.h; }
  // The button's pitch and text offset are points, which have no size, so they come back just as
  // stored.
  CATHEDRION_POINT_PROPERTIES(help_btn_margin)
  CATHEDRION_POINT_PROPERTIES(help_btn_str)
  int help_drag_area_x() const { return help_drag_area.MinX(); }
  int help_drag_area_y() const { return help_drag_area.MinY(); }
  int help_drag_area_w() const { return help_drag_area.w; }
  int help_drag_area_h() const { return help_drag_area.h; }
  int help_bar_pos_x() const { return help_bar_pos.MinX(); }
  int help_bar_pos_y() const { return help_bar_pos.MinY(); }
  int help_bar_pos_w() const { return help_bar_pos.w; }
  int help_bar_pos_h() const { return help_bar_pos.h; }

  CATHEDRION_LAYOUT_FIELDS(topData, listData, help_main, description_pos, line_pos, line_len,
                           help_btn, help_btn_margin, help_btn_str, help_str_start_y,
                           help_drag_area, help_bar_pos)
};

// One row of the play statistics.
struct InfoButtonLayoutData {
  LayoutPoint str_pos;
  LayoutPoint num_pos;
  // The height has no accessor, yet the text must give it as the fourth number.
  LayoutRect line;

  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_POS_PROPERTIES(num)
  CATHEDRION_POINT_PROPERTIES(line)
  int line_w() const { return line.w; }

  CATHEDRION_LAYOUT_FIELDS(str_pos, num_pos, line)
};

// The list of play statistics.
struct InfoMenuLayoutData {
  // The rows' own measurements are in `buttonData`; this record's X_MAX and margin's y must be 1
  // or more if its section is given.
  ScrollLayoutData listData;
  InfoButtonLayoutData buttonData;

  CATHEDRION_LAYOUT_FIELDS(listData, buttonData)
};

// The information text screen.
struct JyouhouMenuLayoutData {
  LayoutRect jyouhou_main;
  LayoutPoint jyouhou_str;
  int jyouhou_str_margin_y = 0;
  LayoutPoint jyouhou_num;
  LayoutPoint line_pos;
  int line_len = 0;
  LayoutRect drag_area;
  int clip_y = 0;  // the rows' band starts this far below the top of jyouhou_main
  int clip_h = 0;  // and is this much shorter than it
  LayoutRect bar_pos;

  int jyouhou_main_x() const { return jyouhou_main.MinX(); }
  int jyouhou_main_y() const { return jyouhou_main.MinY(); }
  int jyouhou_main_w() const { return jyouhou_main.w; }
  // May be negative, as stored, although jyouhou_main_y() already gives the top edge. Code that
  // works out a band from the height has to mind the sign.
  int jyouhou_main_h() const { return jyouhou_main.h; }
  CATHEDRION_POINT_PROPERTIES(jyouhou_str)
  CATHEDRION_POINT_PROPERTIES(jyouhou_num)
  CATHEDRION_POS_PROPERTIES(line)
  int drag_area_x() const { return drag_area.MinX(); }
  int drag_area_y() const { return drag_area.MinY(); }
  int drag_area_w() const { return drag_area.w; }
  int drag_area_h() const { return drag_area.h; }
  int bar_pos_x() const { return bar_pos.MinX(); }
  int bar_pos_y() const { return bar_pos.MinY(); }
  int bar_pos_w() const { return bar_pos.w; }
  int bar_pos_h() const { return bar_pos.h; }

  // `clip_y` and `clip_h` are two settings of one number each, not a rectangle, and either may be
  // left out and stay zero.
  CATHEDRION_LAYOUT_FIELDS(jyouhou_main, jyouhou_str, jyouhou_str_margin_y, jyouhou_num, line_pos,
                           line_len, drag_area, clip_y, clip_h, bar_pos)
};

}  // namespace cathedrion
