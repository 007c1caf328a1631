/*
 * Holds the positions, sizes and scales from which the quest, encyclopedia, collection, card and
 * premium-currency screens are laid out. The structs are plain values: small ones describe a row,
 * button or panel, and a screen's struct holds them as members, so the small ones have to be
 * declared first. Drawing code can read rectangles and points through flat accessors, while loose
 * integers such as margins are read as fields. Each struct ends by listing its fields in order of
 * declaration, so a new field has to be added there as well.
 */
#pragma once

#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"

namespace cathedrion {

// The description of a quest or an event.
struct QuestDescriptionLayoutData final : IMainWinData {
  // CATHEDRION_MAIN_WIN_PROPERTIES takes no argument, so the window it serves has to be called
  // main, here and in the other two types that derive from IMainWinData.
  LayoutRect main;
  LayoutPoint name_pos;
  // Only y and w have accessors, so x and h have to be read from the field itself.
  LayoutRect line;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  // A second y for the text and, below, one for the line. Neither has an accessor, and nothing
  // here chooses between them and the first pair; the drawing code has to.
  int str_y2 = 0;
  int line_y2 = 0;

  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_POS_PROPERTIES(name)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(str)

  CATHEDRION_LAYOUT_FIELDS(main, name_pos, line, str_pos, str_margin_y, str_y2, line_y2)
};

// One quest or encyclopedia row.
struct QuestButtonLayoutData {
  // Used for its size: win_w() and win_h() are the accessors, and x and y have none.
  LayoutRect win;
  int name_x = 0;
  int icon_x = 0;
  int icon_scale = 0;
  int star_x = 0;
  int star_scale = 0;

  int win_w() const { return win.w; }
  int win_h() const { return win.h; }

  CATHEDRION_LAYOUT_FIELDS(win, name_x, icon_x, icon_scale, star_x, star_scale)
};

// The quest screen and the message log. The event, sticker, encyclopedia and gacha lists share its
// `listData`.
struct QuestMenuLayoutData {
  // Separate from list below: list_x() and its siblings read list, not listData, so moving one
  // leaves the other where it is.
  ScrollLayoutData listData;
  // descriptionData, subData and eventDescriptionData share one type but hold separate values, so
  // a new field in that type appears in all three and has to be filled for each.
  QuestDescriptionLayoutData descriptionData;
  QuestDescriptionLayoutData subData;
  QuestButtonLayoutData buttonData;
  QuestDescriptionLayoutData eventDescriptionData;
  ItemButtonLayoutData eventButtonData;
  ScrollLayoutData subListData;
  ScrollLayoutData rirekiData;
  LayoutRect list;
  int list_margin_y = 0;
  int list_ofsy = 0;
  // CATHEDRION_POINT_PROPERTIES takes the field's full name, while CATHEDRION_POS_PROPERTIES takes
  // it without _pos. Renaming icon to icon_pos would need the other macro.
  LayoutPoint icon;
  int icon_scale = 0;
  LayoutPoint star_icon;
  int star_icon_scale = 0;
  LayoutPoint name;
  LayoutRect story_win;
  LayoutRect quest_win;
  LayoutPoint subStr;
  // A point, so the length is in line_len; the descriptions keep theirs in the w of a rectangle.
  LayoutPoint line;
  int line_margin_y = 0;
  int line_len = 0;
  LayoutPoint client_str;
  LayoutPoint detail_str;
  LayoutRect daily_win;
  // Not added by the accessors: with an offset of 20, daily_win_y() still gives the top of
  // daily_win itself. Code that wants the moved or resized window has to add daily_win_ofy and
  // daily_win_ofh.
  int daily_win_ofy = 0;
  int daily_win_ofh = 0;
  LayoutPoint daily_detail_str;
  LayoutRect reward_win;
  // The r_ fields repeat line, line_len, subStr and detail_str with values of their own, so a
  // change to one set has to be made in the other if they should match.
  LayoutPoint r_line;
  int r_line_len = 0;
  LayoutPoint r_subStr;
  LayoutPoint detail_icon;
  int detail_icon_scale = 0;
  LayoutPoint r_detail_str;
  LayoutRect btn;
  LayoutPoint btn_icon;
  int btn_icon_margin_x = 0;
  int btn_icon_scale = 0;
  // drag_area, clip_area, bar and list are independent rectangles and nothing here keeps them in
  // step. When the list is moved or resized, check the other three too.
  LayoutRect drag_area;
  LayoutRect clip_area;
  LayoutRect bar;

  int list_x() const { return list.MinX(); }
  int list_y() const { return list.MinY(); }
  int list_w() const { return list.w; }
  int list_h() const { return list.h; }
  CATHEDRION_POINT_PROPERTIES(icon)
  CATHEDRION_POINT_PROPERTIES(star_icon)
  CATHEDRION_POINT_PROPERTIES(name)
  int story_win_x() const { return story_win.MinX(); }
  int story_win_y() const { return story_win.MinY(); }
  int story_win_w() const { return story_win.w; }
  int story_win_h() const { return story_win.h; }
  int quest_win_x() const { return quest_win.MinX(); }
  int quest_win_y() const { return quest_win.MinY(); }
  int quest_win_w() const { return quest_win.w; }
  int quest_win_h() const { return quest_win.h; }
  CATHEDRION_POINT_PROPERTIES(subStr)
  CATHEDRION_POINT_PROPERTIES(line)
  CATHEDRION_POINT_PROPERTIES(client_str)
  CATHEDRION_POINT_PROPERTIES(detail_str)
  int daily_win_x() const { return daily_win.MinX(); }
  int daily_win_y() const { return daily_win.MinY(); }
  int daily_win_w() const { return daily_win.w; }
  int daily_win_h() const { return daily_win.h; }
  CATHEDRION_POINT_PROPERTIES(daily_detail_str)
  int reward_win_x() const { return reward_win.MinX(); }
  int reward_win_y() const { return reward_win.MinY(); }
  int reward_win_w() const { return reward_win.w; }
  int reward_win_h() const { return reward_win.h; }
  CATHEDRION_POINT_PROPERTIES(r_line)
  CATHEDRION_POINT_PROPERTIES(r_subStr)
  CATHEDRION_POINT_PROPERTIES(detail_icon)
  CATHEDRION_POINT_PROPERTIES(r_detail_str)
  int btn_x() const { return btn.MinX(); }
  int btn_y() const { return btn.MinY(); }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }
  CATHEDRION_POINT_PROPERTIES(btn_icon)
  int drag_area_x() const { return drag_area.MinX(); }
  int drag_area_y() const { return drag_area.MinY(); }
  int drag_area_w() const { return drag_area.w; }
  int drag_area_h() const { return drag_area.h; }
  int clip_area_x() const { return clip_area.MinX(); }
  int clip_area_y() const { return clip_area.MinY(); }
  int clip_area_w() const { return clip_area.w; }
  int clip_area_h() const { return clip_area.h; }
  int bar_x() const { return bar.MinX(); }
  int bar_y() const { return bar.MinY(); }
  int bar_w() const { return bar.w; }
  int bar_h() const { return bar.h; }

  CATHEDRION_LAYOUT_FIELDS(listData, descriptionData, subData, buttonData, eventDescriptionData,
                           eventButtonData, subListData, rirekiData, list, list_margin_y, list_ofsy,
                           icon, icon_scale, star_icon, star_icon_scale, name, story_win, quest_win,
                           subStr, line, line_margin_y, line_len, client_str, detail_str, daily_win,
                           daily_win_ofy, daily_win_ofh, daily_detail_str, reward_win, r_line,
                           r_line_len, r_subStr, detail_icon, detail_icon_scale, r_detail_str, btn,
                           btn_icon, btn_icon_margin_x, btn_icon_scale, drag_area, clip_area, bar)
};

// A heading row of the encyclopedia.
struct ZukanLabelButtonData {
  LayoutRect line;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutPoint map_name;

  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(icon)
  CATHEDRION_POINT_PROPERTIES(map_name)

  CATHEDRION_LAYOUT_FIELDS(line, icon_pos, icon_scale, map_name)
};

// The description of an encyclopedia entry.
struct ZukanDescriptionLayoutData final : IMainWinData {
  LayoutRect main;
  LayoutPoint str_pos;
  int num_x = 0;
  int margin_y = 0;
  LayoutRect line;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutPoint all_pos;
  int all_scale = 0;
  int skill_name_x = 0;

  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_POS_PROPERTIES(str)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(icon)
  CATHEDRION_POS_PROPERTIES(all)

  CATHEDRION_LAYOUT_FIELDS(main, str_pos, num_x, margin_y, line, icon_pos, icon_scale, all_pos,
                           all_scale, skill_name_x)
};

// The monster encyclopedia.
struct ZukanMenuLayoutData {
  ZukanLabelButtonData labelData;
  ZukanDescriptionLayoutData descriptionData;
  LayoutPoint place_str_pos;
  // Read as line_x() and line_y(), without the place_ of the field, so these accessors are written
  // by hand. data_line further down is a different line with its own length and margin.
  LayoutPoint place_line_pos;
  int line_len = 0;
  int line_margin_y = 0;
  LayoutRect img_win;
  LayoutRect data_win;
  LayoutPoint data_str;
  int data_str_margin_y = 0;
  // Its accessors drop data_ but keep pos: takara_pos_x() and takara_pos_y(). The margin field
  // follows the same shorter name.
  LayoutPoint data_takara_pos;
  int takara_pos_margin_y = 0;
  LayoutPoint data_line;
  int data_line_len = 0;
  int data_line_margin_y = 0;
  // Read as name_win_x() and so on; searching for name_back_win alone misses the code that uses
  // the accessors.
  LayoutRect name_back_win;
  LayoutRect list;
  int list_margin_y = 0;
  LayoutRect bar;
  // Named drag and clip here but drag_area and clip_area on the quest screen, so code written
  // against one struct does not compile against the other.
  LayoutRect drag;
  LayoutRect load_win;
  LayoutPoint ptn_new;
  LayoutRect clip;
  LayoutPoint map_name_pos;
  LayoutPoint btn_name_pos;

  CATHEDRION_POS_PROPERTIES(place_str)
  int line_x() const { return place_line_pos.x; }
  int line_y() const { return place_line_pos.y; }
  int img_win_x() const { return img_win.MinX(); }
  int img_win_y() const { return img_win.MinY(); }
  int img_win_w() const { return img_win.w; }
  int img_win_h() const { return img_win.h; }
  int data_win_x() const { return data_win.MinX(); }
  int data_win_y() const { return data_win.MinY(); }
  int data_win_w() const { return data_win.w; }
  int data_win_h() const { return data_win.h; }
  CATHEDRION_POINT_PROPERTIES(data_str)
  int takara_pos_x() const { return data_takara_pos.x; }
  int takara_pos_y() const { return data_takara_pos.y; }
  CATHEDRION_POINT_PROPERTIES(data_line)
  int name_win_x() const { return name_back_win.MinX(); }
  int name_win_y() const { return name_back_win.MinY(); }
  int name_win_w() const { return name_back_win.w; }
  int name_win_h() const { return name_back_win.h; }
  int list_x() const { return list.MinX(); }
  int list_y() const { return list.MinY(); }
  int list_w() const { return list.w; }
  int list_h() const { return list.h; }
  int bar_x() const { return bar.MinX(); }
  int bar_y() const { return bar.MinY(); }
  int bar_w() const { return bar.w; }
  int bar_h() const { return bar.h; }
  int drag_x() const { return drag.MinX(); }
  int drag_y() const { return drag.MinY(); }
  int drag_w() const { return drag.w; }
  int drag_h() const { return drag.h; }
  int load_win_x() const { return load_win.MinX(); }
  int load_win_y() const { return load_win.MinY(); }
  int load_win_w() const { return load_win.w; }
  int load_win_h() const { return load_win.h; }
  int ptn_x() const { return ptn_new.x; }
  int ptn_y() const { return ptn_new.y; }
  int clip_x() const { return clip.MinX(); }
  int clip_y() const { return clip.MinY(); }
  int clip_w() const { return clip.w; }
  int clip_h() const { return clip.h; }
  CATHEDRION_POS_PROPERTIES(map_name)
  CATHEDRION_POS_PROPERTIES(btn_name)

  CATHEDRION_LAYOUT_FIELDS(labelData, descriptionData, place_str_pos, place_line_pos, line_len,
                           line_margin_y, img_win, data_win, data_str, data_str_margin_y,
                           data_takara_pos, takara_pos_margin_y, data_line, data_line_len,
                           data_line_margin_y, name_back_win, list, list_margin_y, bar, drag,
                           load_win, ptn_new, clip, map_name_pos, btn_name_pos)
};

// One button of the collection menu.
struct CollectionButtonLayoutData {
  // A size stored in a point: x is the width and y the height. A value of (300, 80) gives win_w()
  // 300 and win_h() 80.
  LayoutPoint win;
  int icon_scale = 0;
  int icon_x = 0;
  int name_y = 0;
  int str_y = 0;

  int win_w() const { return win.x; }
  int win_h() const { return win.y; }

  CATHEDRION_LAYOUT_FIELDS(win, icon_scale, icon_x, name_y, str_y)
};

// The menu that leads to the collections.
struct CollectionMenuLayoutData {
  LayoutRect main;
  LayoutPoint btn_pos;
  LayoutPoint btn_margin;
  CollectionButtonLayoutData buttonData;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_POS_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(btn_margin)

  CATHEDRION_LAYOUT_FIELDS(main, btn_pos, btn_margin, buttonData)
};

// The parts of a card's face.
struct CardLayoutData {
  LayoutPoint img_pos;
  LayoutPoint cost_pos;
  // The fields from here on are single numbers. icon_y, num_y and name_y set a height and leave
  // the x to the drawing code, unlike img_pos and cost_pos.
  int icon_ofs = 0;
  int icon_y = 0;
  int num_y = 0;
  int name_y = 0;
  int name_margin_y = 0;

  CATHEDRION_POS_PROPERTIES(img)
  CATHEDRION_POS_PROPERTIES(cost)

  CATHEDRION_LAYOUT_FIELDS(img_pos, cost_pos, icon_ofs, icon_y, num_y, name_y, name_margin_y)
};

// The description of a card or a sticker.
struct CardMenuDescriptionData final : IMainWinData {
  LayoutRect main;
  LayoutPoint name_pos;
  // A second x for the name, with no accessor and no y of its own, so it has to be paired with a
  // height from elsewhere, such as name_pos.
  int name_x2 = 0;
  // Unlike in the quest description, x has an accessor here as well as y and w; h has none.
  LayoutRect line;
  LayoutPoint str_pos;
  int str_margin_y = 0;

  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_POS_PROPERTIES(name)
  CATHEDRION_POINT_PROPERTIES(line)
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(str)

  CATHEDRION_LAYOUT_FIELDS(main, name_pos, name_x2, line, str_pos, str_margin_y)
};

// Every card list, with the large card and its description. `win` is the size of a cell.
struct CardMenuLayoutData {
  ScrollLayoutData listData;
  CardLayoutData cardData;
  CardMenuDescriptionData descriptionData;
  LayoutPoint card_pos;
  int card_scale = 0;
  // The accessors of descriptionData do not include this shift, so the drawing code has to add it.
  int description_ofs_y = 0;
  LayoutPoint sel_pos;
  LayoutRect win;
  CardMenuDescriptionData stickerDescriptionData;

  CATHEDRION_POS_PROPERTIES(card)
  CATHEDRION_POS_PROPERTIES(sel)
  int win_w() const { return win.w; }
  int win_h() const { return win.h; }

  CATHEDRION_LAYOUT_FIELDS(listData, cardData, descriptionData, card_pos, card_scale,
                           description_ofs_y, sel_pos, win, stickerDescriptionData)
};

// The first panel of the premium-currency screen.
struct KakinTopLayoutData {
  LayoutRect main;
  LayoutRect line;
  int str_y = 0;
  int str_margin_y = 0;
  LayoutRect btn;
  // Further heights for buttons whose rectangle is btn. A rectangle holds one height, so the
  // choice between its h, btn_h2, btn_h3 and btn_h4 falls to the code that draws them.
  int btn_h2 = 0;
  int btn_h3 = 0;
  int btn_h4 = 0;
  int btn_y2 = 0;
  int img_y = 0;
  int img_y2 = 0;
  LayoutPoint btn_margin;
  int update_ofs_y = 0;
  // A full rectangle of its own, so it follows neither btn nor btn_margin when those change.
  LayoutRect setumei_btn;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(btn_margin)
  CATHEDRION_RECT_PROPERTIES(setumei_btn)

  CATHEDRION_LAYOUT_FIELDS(main, line, str_y, str_margin_y, btn, btn_h2, btn_h3, btn_h4, btn_y2,
                           img_y, img_y2, btn_margin, update_ofs_y, setumei_btn)
};

// The notice of the premium-currency screen.
struct KakinFirstLayoutData {
  LayoutRect win;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  LayoutRect btn;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POS_PROPERTIES(str)
  int btn_y() const { return btn.y; }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }

  CATHEDRION_LAYOUT_FIELDS(win, str_pos, str_margin_y, btn)
};

// The confirmation of the premium-currency screen.
struct KakinDialogLayoutData {
  LayoutRect main;
  LayoutRect win;
  int str_y = 0;
  int str_margin_y = 0;
  LayoutRect btn;
  // Horizontal spacing alone, where KakinTopLayoutData keeps a point with both directions.
  int btn_margin_x = 0;

  CATHEDRION_RECT_PROPERTIES(main)
  int win_y() const { return win.y; }
  int win_w() const { return win.w; }
  int win_h() const { return win.h; }
  int btn_y() const { return btn.y; }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }

  CATHEDRION_LAYOUT_FIELDS(main, win, str_y, str_margin_y, btn, btn_margin_x)
};

// The premium-currency screen.
struct KakinMenuLayoutData {
  LayoutRect main;
  LayoutPoint time;
  // topData has its own btn, btn_h2, btn_h3, img_y, img_y2, btn_margin and update_ofs_y. The two
  // sets are independent, and btn_h4 and btn_y2 exist just in topData, so check which one a piece
  // of code reads before changing a value.
  LayoutRect btn;
  int btn_h2 = 0;
  int btn_h3 = 0;
  int img_y = 0;
  int img_y2 = 0;
  LayoutPoint btn_margin;
  int update_ofs_y = 0;
  KakinTopLayoutData topData;
  KakinFirstLayoutData firstData;
  KakinDialogLayoutData dialogData;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_POINT_PROPERTIES(time)
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(btn_margin)

  CATHEDRION_LAYOUT_FIELDS(main, time, btn, btn_h2, btn_h3, img_y, img_y2, btn_margin, update_ofs_y,
                           topData, firstData, dialogData)
};

}  // namespace cathedrion
