/*
 * Holds the layout numbers of the labyrinth screens: starting a run, the battle's deck buttons,
 * blacksmith, karma, altar, shop and results, together with the labyrinth encyclopedia and the
 * relic views. Records are public data with read-only accessors, and screen-level records own
 * their parts by value, as DungeonShopMenuLayoutData owns its header, description and dialog.
 * Accessors come from the property macros, or are written by hand where a record offers part of a
 * rectangle or uses a point or rectangle to hold a size. Bare int members have no accessor and are
 * read directly. Values are not validated here, so a caller must check an index into a vector
 * member itself.
 */
#pragma once

#include <vector>

#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/layout/unread_layouts.h"

namespace cathedrion {

// The information panel of the theme choice.
struct JyouhouLayoutData {
  LayoutPoint win_str;
  LayoutPoint win_str_margin;
  LayoutPoint num;
  // Nothing here adds num2 to num; each is a stored point with its own properties.
  LayoutPoint num2;

  CATHEDRION_POINT_PROPERTIES(win_str)
  CATHEDRION_POINT_PROPERTIES(win_str_margin)
  CATHEDRION_POINT_PROPERTIES(num)
  CATHEDRION_POINT_PROPERTIES(num2)

  CATHEDRION_LAYOUT_FIELDS(win_str, win_str_margin, num, num2)
};

// The choice of theme and deck that starts a labyrinth run.
struct DeckSelectLayoutData {
  LayoutRect main;
  LayoutPoint name;
  LayoutRect line;
  // A complete second rectangle with its own width, unlike the line_y2 members further down, which
  // are a y alone.
  LayoutRect line2;
  LayoutPoint info;
  LayoutRect info_line;
  LayoutPoint text;
  int text_margin_y = 0;
  LayoutRect win;
  LayoutPoint ptn;
  LayoutPoint deck;
  // Deck spacing is one number along x; there is no matching y value in this record.
  int deck_margin_x = 0;
  int deck_scale = 0;
  LayoutPoint btn;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  // The panel's numbers are reached through this member, as DeckSelectLayoutData has no accessors
  // that forward to it.
  JyouhouLayoutData jyouhouData;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_RECT_PROPERTIES(line)
  CATHEDRION_RECT_PROPERTIES(line2)
  CATHEDRION_POINT_PROPERTIES(info)
  CATHEDRION_RECT_PROPERTIES(info_line)
  CATHEDRION_POINT_PROPERTIES(text)
  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POINT_PROPERTIES(ptn)
  CATHEDRION_POINT_PROPERTIES(deck)
  CATHEDRION_POINT_PROPERTIES(btn)
  CATHEDRION_POS_PROPERTIES(icon)

  CATHEDRION_LAYOUT_FIELDS(main, name, line, line2, info, info_line, text, text_margin_y, win, ptn,
                           deck, deck_margin_x, deck_scale, btn, icon_pos, icon_scale, jyouhouData)
};

// The deck and graveyard buttons of a battle.
struct DungeonDeckLayoutData {
  // One rectangle and one text position are stored for both buttons, so any difference in place
  // between the deck and graveyard buttons cannot come from this record.
  LayoutRect btn;
  LayoutPoint str;

  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(str)

  CATHEDRION_LAYOUT_FIELDS(btn, str)
};

// The blacksmith: the card before the upgrade and, `win_margin_y` lower, after it.
struct DungeonKajiyaLayoutData {
  LayoutRect win;
  // The second card has no rectangle of its own. With win at y 100 and a margin of 180, the card
  // after the upgrade stands at y 280.
  int win_margin_y = 0;
  LayoutPoint skill_no;
  LayoutPoint name;
  LayoutRect line;
  LayoutPoint str;
  int str_margin_y = 0;
  LayoutPoint arrow;
  // Horizontal only; the arrow's y comes from the single arrow point.
  int arrow_margin_x = 0;
  LayoutPoint btn;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POINT_PROPERTIES(skill_no)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_RECT_PROPERTIES(line)
  CATHEDRION_POINT_PROPERTIES(str)
  CATHEDRION_POINT_PROPERTIES(arrow)
  CATHEDRION_POINT_PROPERTIES(btn)

  CATHEDRION_LAYOUT_FIELDS(win, win_margin_y, skill_no, name, line, str, str_margin_y, arrow,
                           arrow_margin_x, btn)
};

// The panel that sums up the karma effects.
struct koukaMenuData {
  LayoutRect win;
  LayoutPoint str;
  LayoutPoint name;
  LayoutPoint name_margin;
  // The spelling is repeated in the property line and the fields line below, so a rename has to
  // change all three together.
  LayoutPoint bouns;
  LayoutRect line;
  // The spacing is kept apart from line, whose own height is a different number.
  int line_margin_y = 0;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POINT_PROPERTIES(str)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_POINT_PROPERTIES(name_margin)
  CATHEDRION_POINT_PROPERTIES(bouns)
  CATHEDRION_RECT_PROPERTIES(line)

  CATHEDRION_LAYOUT_FIELDS(win, str, name, name_margin, bouns, line, line_margin_y)
};

// The karma settings and lists.
struct DungeonKarmaLayoutData {
  LayoutRect win;
  LayoutPoint win_margin;
  LayoutPoint name;
  // A position on the karma screen itself, not to be mixed up with koukaData, which describes the
  // whole summary panel.
  LayoutPoint kouka;
  // A point here, so it carries no width, whereas the line inside koukaMenuData is a full
  // rectangle.
  LayoutPoint line;
  LayoutPoint btn;
  LayoutPoint chk_box;
  int chk_box_scale = 0;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  koukaMenuData koukaData;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POINT_PROPERTIES(win_margin)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_POINT_PROPERTIES(kouka)
  CATHEDRION_POINT_PROPERTIES(line)
  CATHEDRION_POINT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(chk_box)
  CATHEDRION_POS_PROPERTIES(icon)

  CATHEDRION_LAYOUT_FIELDS(win, win_margin, name, kouka, line, btn, chk_box, chk_box_scale,
                           icon_pos, icon_scale, koukaData)
};

// The summary of a run; `x_pos` is the multiplication sign beside each icon.
struct DungeonResultTopMenuData {
  LayoutRect main;
  int str_y = 0;
  int str_margin_y = 0;
  // A separate y, not str_y plus str_margin_y; nothing in this record ties the three numbers
  // together.
  int str_y2 = 0;
  LayoutRect line;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  int icon_margin_x = 0;
  // The macro argument x below is this member's name without its _pos ending. It does not mean the
  // x coordinate of something else.
  LayoutPoint x_pos;
  LayoutPoint icon_num_pos;
  // The accessors give y, width and height but no x. The neighbouring btn_margin_x is a bare int
  // to be read directly.
  LayoutRect btn;
  int btn_margin_x = 0;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(icon)
  CATHEDRION_POS_PROPERTIES(x)
  CATHEDRION_POS_PROPERTIES(icon_num)
  int btn_y() const { return btn.y; }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }

  CATHEDRION_LAYOUT_FIELDS(main, str_y, str_margin_y, str_y2, line, icon_pos, icon_scale,
                           icon_margin_x, x_pos, icon_num_pos, btn, btn_margin_x)
};

// One card or relic of the results.
struct DungeonResultButtonLayoutData {
  LayoutPoint name_pos;
  int name_margin_y = 0;

  CATHEDRION_POS_PROPERTIES(name)

  CATHEDRION_LAYOUT_FIELDS(name_pos, name_margin_y)
};

// The results of a labyrinth run.
struct DungeonResultMenuData {
  // The three parts are independent: the summary, the scrolling list and the single entry each
  // have their own record, and this type adds no accessors of its own.
  DungeonResultTopMenuData topData;
  ScrollLayoutData listData;
  DungeonResultButtonLayoutData buttonData;

  CATHEDRION_LAYOUT_FIELDS(topData, listData, buttonData)
};

// The altar's panel; `fukidasiX` is the x of its speech balloon.
struct SaidanTopLayoutData {
  LayoutRect main;
  // The balloon has no y in this record. The capital X belongs to the name, which the fields line
  // below repeats.
  int fukidasiX = 0;
  int str_y = 0;
  LayoutRect line;
  LayoutPoint btn_pos;
  // A horizontal spacing with one shared btn_pos, so the record stores no position per button.
  int btn_margin_x = 0;
  LayoutPoint card_pos;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(btn)
  CATHEDRION_POS_PROPERTIES(card)

  CATHEDRION_LAYOUT_FIELDS(main, fukidasiX, str_y, line, btn_pos, btn_margin_x, card_pos)
};

// One offering of the altar.
struct SaidanButtonLayoutData {
  // Only the size is offered through accessors; win.x and win.y can still be read from the member.
  LayoutRect win;
  // Distinct from sp_pos below. The first is passed to the point macro as sp_win, the second to
  // the position macro as sp, so the two sets of properties stay apart.
  LayoutPoint sp_win;
  int name_y = 0;
  int name_margin_y = 0;
  int win_scale = 0;
  LayoutPoint sp_pos;
  int sp_scale = 0;
  LayoutPoint num_pos;

  int win_w() const { return win.w; }
  int win_h() const { return win.h; }
  CATHEDRION_POINT_PROPERTIES(sp_win)
  CATHEDRION_POS_PROPERTIES(sp)
  CATHEDRION_POS_PROPERTIES(num)

  CATHEDRION_LAYOUT_FIELDS(win, sp_win, name_y, name_margin_y, win_scale, sp_pos, sp_scale, num_pos)
};

// The altar. `efe_pos` holds the places of its three effects.
struct DungeonSaidanMenuLayoutData {
  SaidanTopLayoutData topData;
  SaidanButtonLayoutData buttonData;
  // There is no indexed accessor as there is for the stones of SatanMenuLayoutData. Callers index
  // the vector themselves and must stay below efe_pos.size(), which is 0 in a default-made record.
  std::vector<LayoutPoint> efe_pos;

  CATHEDRION_LAYOUT_FIELDS(topData, buttonData, efe_pos)
};

// The description of a card in the labyrinth shop.
struct DescriptionLayoutData {
  LayoutRect win;
  // An offset, kept apart from win so that the base rectangle stays unchanged. Its accessors are
  // win_ofx() and win_ofy(), without the s of the member name.
  LayoutPoint win_ofs;
  LayoutPoint skill_no;
  LayoutPoint name;
  LayoutRect line;
  LayoutPoint str;
  int str_margin_y = 0;

  CATHEDRION_RECT_PROPERTIES(win)
  int win_ofx() const { return win_ofs.x; }
  int win_ofy() const { return win_ofs.y; }
  CATHEDRION_POINT_PROPERTIES(skill_no)
  CATHEDRION_POINT_PROPERTIES(name)
  CATHEDRION_RECT_PROPERTIES(line)
  CATHEDRION_POINT_PROPERTIES(str)

  CATHEDRION_LAYOUT_FIELDS(win, win_ofs, skill_no, name, line, str, str_margin_y)
};

// The confirmation of the labyrinth shop.
struct DialogLayoutData {
  LayoutRect dialog_win;
  LayoutPoint str;
  int str_margin_y = 0;
  // The shop record below has gold_ptn, gold_num and btn_str members too. They are separate
  // values, so moving the gold display of the shop does not move the one in this dialog.
  LayoutPoint gold_ptn;
  LayoutPoint gold_num;
  LayoutRect line;
  LayoutRect btn;
  int btn_margin_x = 0;
  LayoutPoint btn_str;

  CATHEDRION_RECT_PROPERTIES(dialog_win)
  CATHEDRION_POINT_PROPERTIES(str)
  CATHEDRION_POINT_PROPERTIES(gold_ptn)
  CATHEDRION_POINT_PROPERTIES(gold_num)
  CATHEDRION_RECT_PROPERTIES(line)
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(btn_str)

  CATHEDRION_LAYOUT_FIELDS(dialog_win, str, str_margin_y, gold_ptn, gold_num, line, btn,
                           btn_margin_x, btn_str)
};

// The labyrinth shop.
struct DungeonShopMenuLayoutData {
  LayoutRect main;
  LayoutPoint option;
  LayoutPoint list;
  // A point, so the list can have different spacing along x and y, unlike the records that hold
  // one margin int.
  LayoutPoint list_margin;
  LayoutPoint gold_ptn;
  LayoutPoint gold_num;
  LayoutRect btn_win;
  LayoutPoint btn_str;
  LayoutPoint sold_out;
  LayoutPoint deck;
  LayoutRect delete_btn;
  // The header, description and dialog are owned here by value; their numbers are reached through
  // these members and not through accessors of the shop.
  HeaderLayoutData headerData;
  DescriptionLayoutData descriptionData;
  DialogLayoutData dialogData;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_POINT_PROPERTIES(option)
  CATHEDRION_POINT_PROPERTIES(list)
  CATHEDRION_POINT_PROPERTIES(list_margin)
  CATHEDRION_POINT_PROPERTIES(gold_ptn)
  CATHEDRION_POINT_PROPERTIES(gold_num)
  CATHEDRION_RECT_PROPERTIES(btn_win)
  CATHEDRION_POINT_PROPERTIES(btn_str)
  CATHEDRION_POINT_PROPERTIES(sold_out)
  CATHEDRION_POINT_PROPERTIES(deck)
  CATHEDRION_RECT_PROPERTIES(delete_btn)

  CATHEDRION_LAYOUT_FIELDS(main, option, list, list_margin, gold_ptn, gold_num, btn_win, btn_str,
                           sold_out, deck, delete_btn, headerData, descriptionData, dialogData)
};

// The description of a labyrinth.
struct DungeonZukanDescriptionLayoutData final : IMainWinData {
  LayoutRect main;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  int name_y = 0;
  LayoutRect line;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  // A second x for the text, without a y of its own.
  int str_x2 = 0;
  LayoutRect btn;

  // Goes with the IMainWinData base, which lets this window be passed where a reference to that
  // base is accepted.
  CATHEDRION_MAIN_WIN_PROPERTIES
  CATHEDRION_POS_PROPERTIES(icon)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_RECT_PROPERTIES(btn)

  CATHEDRION_LAYOUT_FIELDS(main, icon_pos, icon_scale, name_y, line, str_pos, str_margin_y, str_x2,
                           btn)
};

// The karma panel of a labyrinth's entry.
struct DungeonZukanKarmaLayoutData {
  LayoutRect main;
  int name_y = 0;
  LayoutRect line;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  // The buttons have a scale and a horizontal spacing but no position member of their own in this
  // record.
  int btn_scale = 0;
  int btn_margin_x = 0;
  LayoutPoint waku_pos;
  int str_y = 0;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(icon)
  CATHEDRION_POS_PROPERTIES(waku)

  CATHEDRION_LAYOUT_FIELDS(main, name_y, line, icon_pos, icon_scale, btn_scale, btn_margin_x,
                           waku_pos, str_y)
};

// The labyrinth encyclopedia.
struct DungeonZukanLayoutData {
  ScrollLayoutData listData;
  // The description and karma panels each have their own main rectangle, so neither moves when the
  // other is changed.
  DungeonZukanDescriptionLayoutData descriptionData;
  DungeonZukanKarmaLayoutData karmaData;

  CATHEDRION_LAYOUT_FIELDS(listData, descriptionData, karmaData)
};

// The sheep-card dialog.
struct SheepCardMenuLayoutData {
  LayoutRect main;
  LayoutRect line;
  // A y alone: the record stores no x or width for the second line.
  int line_y2 = 0;
  int str_x = 0;
  int str_y = 0;
  int str_y2 = 0;
  int str_margin_y = 0;
  LayoutPoint card_pos;
  int card_margin_x = 0;
  // btn_y(), btn_w() and btn_h() leave out x, which this record offers no accessor for.
  LayoutRect btn;

  CATHEDRION_RECT_PROPERTIES(main)
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(card)
  int btn_y() const { return btn.y; }
  int btn_w() const { return btn.w; }
  int btn_h() const { return btn.h; }

  CATHEDRION_LAYOUT_FIELDS(main, line, line_y2, str_x, str_y, str_y2, str_margin_y, card_pos,
                           card_margin_x, btn)
};

// The description of a relic.
struct HihouDescriptionLayoutData final : IMainWinData {
  LayoutRect main;
  int name_y = 0;
  LayoutRect line;
  LayoutPoint str_pos;
  int str_margin_y = 0;
  // line_y() reads line.y, while this is an independent number. Changing line does not move the
  // second line.
  int line_y2 = 0;
  int str_y2 = 0;

  CATHEDRION_MAIN_WIN_PROPERTIES
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }
  CATHEDRION_POS_PROPERTIES(str)

  CATHEDRION_LAYOUT_FIELDS(main, name_y, line, str_pos, str_margin_y, line_y2, str_y2)
};

// The relic bar.
struct HihouIconListLayoutData {
  LayoutRect main;
  // A second width beside main.w. There is no second x, y or height to go with it.
  int main_w2 = 0;
  LayoutRect clip;
  LayoutRect btn;
  LayoutPoint margin;
  // Despite the capitals this is ordinary layout data, not a constant. It is 0 in a default-made
  // record, so code that divides by it to find a row needs a loaded layout.
  int X_MAX = 0;
  int DISP_MAX = 0;
  // A rectangle given point properties and a width accessor. ItemMenuLayoutData does the same with
  // its own bar but offers the height instead.
  LayoutRect bar;

  CATHEDRION_RECT_PROPERTIES(main)
  CATHEDRION_RECT_PROPERTIES(clip)
  CATHEDRION_RECT_PROPERTIES(btn)
  CATHEDRION_POINT_PROPERTIES(margin)
  CATHEDRION_POINT_PROPERTIES(bar)
  int bar_w() const { return bar.w; }

  CATHEDRION_LAYOUT_FIELDS(main, main_w2, clip, btn, margin, X_MAX, DISP_MAX, bar)
};

// One icon of the relic bar, with its count.
struct HihouIconButtonLayoutData {
  LayoutRect win;
  int icon_scale = 0;
  // Has its own scale in x_scale, so it can be sized apart from the icon, which uses icon_scale.
  LayoutPoint x_pos;
  int x_scale = 0;
  LayoutPoint num_pos;
  // Stored apart from num_pos and not added by the num accessors, so a caller that needs the
  // shifted x has to add it: 40 with an offset of -6 gives 34.
  int num_ofs_x = 0;

  CATHEDRION_RECT_PROPERTIES(win)
  CATHEDRION_POS_PROPERTIES(x)
  CATHEDRION_POS_PROPERTIES(num)

  CATHEDRION_LAYOUT_FIELDS(win, icon_scale, x_pos, x_scale, num_pos, num_ofs_x)
};

// The description of the relic on a field tile.
struct HihouTileLayoutData {
  LayoutRect main;
  int name_y = 0;
  LayoutRect line;
  int line_y2 = 0;
  int str_y = 0;
  int str_margin_y = 0;
  int str_y2 = 0;

  // No accessor is given for main.x, and the text members are y values alone, so this record
  // describes the panel mainly from top to bottom.
  int main_y() const { return main.y; }
  int main_w() const { return main.w; }
  int main_h() const { return main.h; }
  int line_y() const { return line.y; }
  int line_w() const { return line.w; }

  CATHEDRION_LAYOUT_FIELDS(main, name_y, line, line_y2, str_y, str_margin_y, str_y2)
};

// Relic lists, descriptions and the icon bar. `win` is the size of a list cell.
struct HihouMenuLayoutData {
  // One cell size is kept for the whole menu, apart from the icon size in iconButtonData.win,
  // which belongs to the relic bar.
  LayoutRect win;
  ScrollLayoutData listData;
  HihouDescriptionLayoutData descriptionData;
  HihouIconListLayoutData iconListData;
  HihouIconButtonLayoutData iconButtonData;
  HihouTileLayoutData tileData;

  int win_w() const { return win.w; }
  int win_h() const { return win.h; }

  CATHEDRION_LAYOUT_FIELDS(win, listData, descriptionData, iconListData, iconButtonData, tileData)
};

// The status list of a battle. `add` is what a second column and each row add to the window.
struct LiveraMenuLayoutData {
  LayoutPoint btn_pos;
  LayoutRect main;
  // Here x and y are sizes, read through main_add_w() and main_add_h(); its w and h have no
  // accessor. With an add of (200, 40), a second column widens a 220 window to 420, and three rows
  // add 120 to its height.
  LayoutRect add;
  // A point used as a size: x is the width and y is the height, as win_w() and win_h() return
  // them.
  LayoutPoint win;
  LayoutPoint margin;
  LayoutPoint icon_pos;
  int icon_scale = 0;
  LayoutPoint str_pos;
  LayoutPoint chara_pos;
  // Characters and icons are spaced by separate numbers: this one goes with chara_pos,
  // icon_margin_x with the icons.
  int chara_margin_x = 0;
  int chara_icon_scale = 0;
  LayoutPoint num_pos;
  int icon_margin_x = 0;

  CATHEDRION_POS_PROPERTIES(btn)
  CATHEDRION_RECT_PROPERTIES(main)
  int main_add_w() const { return add.x; }
  int main_add_h() const { return add.y; }
  int win_w() const { return win.x; }
  int win_h() const { return win.y; }
  CATHEDRION_POINT_PROPERTIES(margin)
  CATHEDRION_POS_PROPERTIES(icon)
  CATHEDRION_POS_PROPERTIES(str)
  CATHEDRION_POS_PROPERTIES(chara)
  CATHEDRION_POS_PROPERTIES(num)

  CATHEDRION_LAYOUT_FIELDS(btn_pos, main, add, win, margin, icon_pos, icon_scale, str_pos,
                           chara_pos, chara_margin_x, chara_icon_scale, num_pos, icon_margin_x)
};

}  // namespace cathedrion
