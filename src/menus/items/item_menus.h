#pragma once

namespace cathedrion {

struct gameSystem;

// The lists, the item use and the paging that the item and equipment menus share.

// What `menu_flick_chk` answers.
namespace page_flick {
constexpr int kNone = 0;
constexpr int kSliding = 1;
constexpr int kPastLast = 2;
constexpr int kBeforeFirst = 3;
}  // namespace page_flick

// Fills the shared item list with what may go into equipment slot `mode`, after a row for what is
// in it; and without that row.
void soubi_list_set(gameSystem& game, int soubi_chr, int mode, int selTab);
void soubi_list_set_sub(gameSystem& game, int soubi_chr, int mode);

// Fills it with the ordinary items (`mode` 3) or the event items (4).
void set_item_list(gameSystem& game, int mode);

// Fills it with the items of the open tab.
void MenuItemListInit(gameSystem& game);

// Make it the drum of drag slot 0.
void MenuItemListDragInit(gameSystem& game);
void MenuDragInit(gameSystem& game, int btnW, int btnH, int dispMax);

// Empties the status details, and sets their scroll up.
void StatShousaiStrSet(gameSystem& game);
void sshousai_init(gameSystem& game);

// Starts the use of an item from a menu, and ends it.
void menu_use_item(gameSystem& game, int itemID);
void MenuItemUseRet(gameSystem& game);

// Whether an item is used on nobody in particular.
bool isNonChrUseItem(int itemID);

// Stops the paging.
void menu_flick_init(gameSystem& game);

// Starts a slide on a flick, from page `sel` of 0 to `max`; and in the shared list, round its ends.
int menu_flick_chk(gameSystem& game, int sel, int max);
int menu_flick_itemIdx_chk(gameSystem& game, int dispMax);

// One frame of the slide, at whose end `sel` moves by `add`; answers whether it has ended.
bool menu_flick_ctrl(gameSystem& game, int& sel, int add);
bool menu_flic_itemIdx_ctrl(gameSystem& game, int add);

// The menu background at an opacity, stretched if the display is wider.
void draw_menu_back_alpha(gameSystem& game, int alpha);

// Items have no target list, and equipment no parameters, to draw.
inline void MenuItemTargetDraw() {}
inline void soubi_param_draw() {}

}  // namespace cathedrion
