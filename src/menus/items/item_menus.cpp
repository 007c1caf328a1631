/*
 * Fills one shared item list in gameLibWork for the item and equipment menus, starts and ends the
 * use of an item, and slides the list from page to page. Each filler clears have_item_list_max
 * before it appends, and the scroll and drum set-up read that count, so they have to run after the
 * filling. Paging takes two stages: a check turns a flick into a direction in menu_pos_spd_x, then
 * a control function moves menu_pos_add_x a little per call until the page index can change.
 */
#include "menus/items/item_menus.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "battle/flow/battlers/character_queries.h"
#include "data/item_tables.h"
#include "data/table_types.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/sprites.h"
#include "economy/inventory.h"
#include "effects/requests.h"
#include "menus/items/equipment.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"
#include "ui/dialogs.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kOrdinaryItemList = 3;
constexpr int kEventItemList = 4;
// Maps the open tab, 0 to 4, to an item group. Tab 3 gives group 4: group 3 has no tab of its own.
constexpr std::array item_grp_tbl = {0, 1, 2, 4, 5};

// The equipment slots, and the effects of items, that these menus tell apart.
enum EquipmentSlot {
  kSecondWeaponSlot = 1,
  kThirdWeaponSlot,
  kArmourSlot,
  kHelmSlot,
  kAccessorySlot
};
constexpr std::array kEffectsOnMember = {48, 82};
constexpr std::array kEffectsOnNobody = {49, 50, 70};
constexpr int kEffectLockingInput = 78;

// The two arrays run in parallel: the first holds the row's id, which is either the item number or
// a worn marker, the second the item itself. The count goes up in the second write only, so that
// both writes hit the same index.
void ListItem(GameLib& app, int list_id, int item_no) {
  app.have_item_list[app.have_item_list_max] = static_cast<int16_t>(list_id);
  app.shop_item_list[app.have_item_list_max++] = static_cast<int16_t>(item_no);
}

void ListOwnedItems(gameSystem& game, int first, int end) {
  for (int item_no = first; item_no < end; ++item_no) {
    if (item_get(game, item_no, false) != 0) ListItem(game.gameLibWork, item_no, item_no);
  }
}

// A character of -1 skips the test of who can wear the item, so everything owned that fits the
// slot is listed.
void ListCandidates(gameSystem& game, int character, int slot) {
  for (int item_no = 0; item_no < item::kFirstEventItem; ++item_no) {
    const bool fits = (GDAT::item_dat_tbl[item_no].flags & GDAT::item_type_tbl[slot]) != 0;
    if (fits && item_get(game, item_no, false) != 0 &&
        (character == -1 || CanSoubiItem(character, item_no)))
      ListItem(game.gameLibWork, item_no, item_no);
  }
}

// The armour, helm and accessory slots have a marker on any tab, the three weapon slots only on
// the tab of the worn item. Slot 2, for example, gives kThird on its tab and nothing elsewhere,
// which leaves the worn row out of the list.
std::optional<int> MarkerOfSlot(int slot, bool on_its_tab) {
  if (slot == kHelmSlot || (on_its_tab && slot == kSecondWeaponSlot)) return worn_marker::kSecond;
  if (on_its_tab && slot == kThirdWeaponSlot) return worn_marker::kThird;
  if (on_its_tab || slot == kArmourSlot || slot == kAccessorySlot) return worn_marker::kFirst;
  return std::nullopt;
}

}  // namespace

// The worn item is read from the script variables, at the slot's base plus the character, and goes
// in ahead of the candidates. nowSoubiIdx is set even when the worn row is left out because
// another tab is open.
void soubi_list_set(gameSystem& game, int soubi_chr, int mode, int selTab) {
  auto& app = game.gameLibWork;
  app.nowSoubiIdx = -1;
  app.have_item_list_max = 0;
  if (const int16_t worn =
          soubi_chr == -1 ? -1 : app.scr_hensu[GDAT::soubi_idx_tbl[mode] + soubi_chr];
      IsAce(worn)) {
    app.nowSoubiIdx = worn;
    if (const auto marker = MarkerOfSlot(mode, GDAT::item_dat_tbl[worn].effect == selTab))
      ListItem(app, *marker, worn);
  }
  ListCandidates(game, soubi_chr, mode);
}

// Leaves nowSoubiIdx as it was, unlike soubi_list_set.
void soubi_list_set_sub(gameSystem& game, int soubi_chr, int mode) {
  game.gameLibWork.have_item_list_max = 0;
  ListCandidates(game, soubi_chr, mode);
}

void set_item_list(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  app.have_item_list_max = 0;
  // A mode other than these two leaves the list empty, and the scroll below is then set up for no
  // rows.
  if (mode == kEventItemList) ListOwnedItems(game, item::kFirstEventItem, item::kTickets);
  if (mode == kOrdinaryItemList) {
    ListOwnedItems(game, 0, item::kFirstEventItem);
    // Accessories being worn follow the owned ones, a row for each wearer: two members with the
    // same accessory give two rows. Their id is the marker, not the item number, which tells them
    // from owned copies.
    for (int place = 0; place < app.player_max; ++place) {
      if (const int worn = GetCharaAcc(game, GetCharaID(game, place), 0); worn != -1)
        ListItem(app, worn_marker::kFirst, worn);
    }
  }
  if (mode == 0 || mode == kOrdinaryItemList || mode == kEventItemList) app.shousaiDrawFlg = false;
  const auto& row = LayoutData::Get().m_itemButton;
  const LayoutRect& list = LayoutData::Get().m_itemMenuData.list_win;
  InitScrollPos(game, 0, row.win.h, row.margin.y, list.w, list.h, 0, app.have_item_list_max);
}

// The count is cleared once, ahead of both calls, and not between them. The ordinary group also
// takes in the group after it, which is how group 3 can be reached without a tab if kOrdinary is
// 2.
void MenuItemListInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int group = item_grp_tbl[app.selTab];
  app.itemIdx = app.itemIdxSta = app.have_item_list_max = 0;
  item_list_make_sub(game, group);
  if (group == item_group::kOrdinary) item_list_make_sub(game, group + 1);
  MenuItemListDragInit(game);
}

void MenuItemListDragInit(gameSystem& game) { MenuDragInit(game, 372, 50, 7); }

// The drum takes its length from the list and its starting row from itemIdxSta, so both must be
// set before this is called.
void MenuDragInit(gameSystem& game, int btnW, int btnH, int dispMax) {
  drag_button_init(game, 0, drum::kVertical, btnW, btnH, game.gameLibWork.have_item_list_max,
                   dispMax, 1, game.gameLibWork.itemIdxSta);
}

void StatShousaiStrSet(gameSystem& game) { game.gameLibWork.shousai_set_idx = 0; }

void sshousai_init(gameSystem& game) {
  // Assigns only the scroll part of the game state: the fields not named here become 0, and -1
  // says that no drag has begun.
  static_cast<MenuSystemState&>(game) = {.sshousai_scroll_sta_y = -1};
  drag_button_init(game, 0, drum::kVertical, 420, 490, game.gameLibWork.shousai_set_idx, 18, 1, 0);
}

// Only prepares the use: the item goes into use_item_num and the kind of target into
// item_use_mode, and MenuItemUseRet resets both. An item that is not owned, or not usable here,
// returns before either is touched.
void menu_use_item(gameSystem& game, int itemID) {
  auto& app = game.gameLibWork;
  app.dialogAniTime = 0;
  // This comes before the ownership test, so the message appears whether or not a ticket is owned.
  if (itemID == item::kTickets && app.scr_hensu[var::kTimedItemActive] != 0) {
    OnSoundOK(game);
    return dialog(game, u"現在使用できません！");
  }
  if (item_get(game, itemID, false) == 0) return;
  const auto& row = GDAT::item_dat_tbl[itemID];
  // The strengthening menu, marked by isMenuKyouka, also lets through items without the menu flag.
  if (!(row.flags & GDAT::kUsableFromMenu) && !app.isMenuKyouka) return;

  OnSoundOK(game);
  app.selPha = 0;
  app.selUse = app.isMenuKyouka ? app.show_chr : 0;
  // An amount of 1 means the whole party, unless the effect is listed as one for a member. Amount
  // 1 with effect 48 asks for a member, amount 1 with effect 60 asks about the party, and amount 3
  // asks for a member whatever the effect.
  if (row.amount != 1 || IsListed(kEffectsOnMember, row.effect)) {
    app.item_use_mode = use_mode::kItemOnMember;
    sel_ctrl_init(game, selection::kVertical, app.selUse, app.player_max);
    // Effect 78 raises the input lock in place of the item-use layer. MenuItemUseRet clears
    // kItemUse alone, so it does not lift this lock.
    app.mnuFlg |= row.effect == kEffectLockingInput ? layer::kInputLocked : layer::kItemUse;
  } else {
    app.item_use_mode = use_mode::kItemOnParty;
    sel_ctrl_init(game, selection::kHorizontal, 0, 2);
  }
  app.max_use_mode = app.max_use_flg = 0;
  app.use_item_num = static_cast<int16_t>(itemID);
  app.use_item_wait_cnt = 0;
  if (app.isMenuKyouka) app.useKyoukaNum = 1;
}

void MenuItemUseRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.use_item_num = -1;
  app.item_use_mode = use_mode::kNone;
  app.mnuFlg &= ~layer::kItemUse;
  efe_all_reset(game);
  if (game.req_efe_idx > 0) game.menuEfeAllDestroyFlg = true;
  app.cptDrw |= layer::kStackMarker;
}

// The range is tested first, so the -1 that stands for no item in use answers false and does not
// index the table.
bool isNonChrUseItem(int itemID) {
  return itemID >= 0 && itemID < std::ssize(GDAT::item_dat_tbl) &&
         IsListed(kEffectsOnNobody, GDAT::item_dat_tbl[itemID].effect);
}

void menu_flick_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.menu_pos_add_x = app.menu_pos_spd_x = 0;
  app.menu_flick_jump_idx = app.menu_flick_jump_csr = -1;
}

// `max` is the highest value of `sel`, not a count. A slide under way is reported without reading
// the drag again. A left flick goes forward and is stored as -1, the way the picture moves; at
// either end no slide is started, and the answer tells the caller which end it was.
int menu_flick_chk(gameSystem& game, int sel, int max) {
  auto& app = game.gameLibWork;
  if (IsScroll(game)) return page_flick::kSliding;
  const int result = TrackDrag(game, 0, true, 15, 6).result;
  const bool forward = gesture::IsFlick(result, gesture::kFlickLeft);
  app.menu_pos_add_x = 0;
  if (max <= 0 || (!forward && !gesture::IsFlick(result, gesture::kFlickRight)))
    return page_flick::kNone;
  if (forward && sel >= max) return page_flick::kPastLast;
  if (!forward && sel <= 0) return page_flick::kBeforeFirst;
  app.menu_pos_spd_x = forward ? -1 : 1;
  return page_flick::kSliding;
}

int menu_flick_itemIdx_chk(gameSystem& game, int dispMax) {
  auto& app = game.gameLibWork;
  // The start of the last page. With 7 rows a page, 15 items give 14 / 7 = 2 and so row 14; taking
  // 1 off first makes 14 items end at row 7 and not at an empty page.
  const int last_page = dispMax * SafeDiv(app.have_item_list_max - 1, dispMax);
  const int result = menu_flick_chk(game, app.itemIdxSta, last_page);
  if (result != page_flick::kPastLast && result != page_flick::kBeforeFirst) return result;
  // menu_flick_chk left the speed alone at the ends, so the slide that wraps round is started
  // here, with the page to land on kept for menu_flic_itemIdx_ctrl.
  app.menu_pos_spd_x = result == page_flick::kPastLast ? -1 : 1;
  app.menu_flick_jump_idx = result == page_flick::kPastLast ? 0 : last_page;
  return page_flick::kSliding;
}

bool menu_flick_ctrl(gameSystem& game, int& sel, int add) {
  auto& app = game.gameLibWork;
  if (!IsScroll(game)) return false;
  const int end = app.menu_pos_spd_x * kScreenWidth;
  // Covers 40 percent of what is left, at most 100 a call: 500 left moves 100, 200 left moves 80.
  // The slide ends at 10 or less because the whole-number step shrinks to 0 at 2 left and would
  // never arrive.
  app.menu_pos_add_x += std::clamp((end - app.menu_pos_add_x) * 40 / 100, -100, 100);
  if (std::abs(end - app.menu_pos_add_x) > 10) return false;
  // The speed is -1 for a forward flick, so subtracting it moves `sel` up by `add`.
  sel -= add * app.menu_pos_spd_x;
  app.menu_pos_add_x = app.menu_pos_spd_x = 0;
  return true;
}

bool menu_flic_itemIdx_ctrl(gameSystem& game, int add) {
  auto& app = game.gameLibWork;
  const int old_start = app.itemIdxSta;
  if (!menu_flick_ctrl(game, app.itemIdxSta, add)) return false;
  // Moves the cursor with the page so that it keeps its place: from start 7 and cursor 9, a page
  // of 7 gives 14 and 16. A short last page is dealt with by the limit further down, which turns
  // 16 into 14 in a list of 15.
  app.itemIdx += app.itemIdxSta - old_start;
  // After a slide past an end, the move just made points outside the list, so the stored page
  // replaces it. Without a stored cursor, the cursor goes to the first row of that page.
  if (app.menu_flick_jump_idx >= 0) {
    app.itemIdxSta = app.menu_flick_jump_idx;
    app.itemIdx = app.menu_flick_jump_csr >= 0 ? app.menu_flick_jump_csr : app.menu_flick_jump_idx;
  }
  app.itemIdx = std::min(app.itemIdx, app.have_item_list_max - 1);
  // Also drops the jump target, which would otherwise send the next ordinary slide to the same
  // page.
  menu_flick_init(game);
  return true;
}

void draw_menu_back_alpha(gameSystem& game, int alpha) {
  // Below an offset of 214 the picture keeps its size; at 214 the stretch is (428 + 1166) * 100 /
  // 1386 = 115 percent.
  const int stretch = game.screen_ofx < 214 ? 100 : (2 * game.screen_ofx + 1166) * 100 / 1386;
  int x = paint::kMiddleX - Iget_image_width(game, image_slot::kMenuBackdrop) * stretch / 100;
  for (const int slot : {image_slot::kMenuBackdrop, image_slot::kMenuBackdrop2}) {
    if (const int texture = game.shared_data.all_img[slot]; texture != -1)
      SprReqSub(game, texture, x, -50, -1, -1, -1, -1, 0, 0, stretch, 100, 0, 0, 0, alpha, 100);
    // The left half ends at the middle and the right half starts there. This stands outside the
    // texture test, so the right half keeps its place even when the left one is not loaded.
    x = paint::kMiddleX;
  }
  game.gameLibWork.menuBackDrawFlg = true;
}

}  // namespace cathedrion
