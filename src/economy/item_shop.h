#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// The item shop: counts of several rows go into a basket, which one confirmation settles.

// The deal (`shop_mode`).
namespace shop_kind {
constexpr int kPurchase = 0;
constexpr int kSale = 1;
constexpr int kExchange = 8;  // for the premium currency
}  // namespace shop_kind

// The system sheet of the digits that the shop counts with, loaded when it opens.
constexpr int kShopDigitSheet = 1;

// What a script or the shop hub asks `menu_shop_init` for.
namespace shop_request {
constexpr int kNone = 0;
constexpr int kPurchase = 1;
constexpr int kSale = 2;
constexpr int kExchange = 9;
}  // namespace shop_request

// The shop's steps (`selGrp`).
namespace basket_step {
constexpr int kList = 0;
constexpr int kCount = 1;
constexpr int kQuestion = 2;  // a `shop_question` in `selPha`
constexpr int kMessage = 3;
}  // namespace basket_step

// What the shop's question asks (`selPha`).
namespace shop_question {
constexpr int kSettle = 0;
constexpr int kLeave = 1;
}  // namespace shop_question

// Opens the shop; one frame of it; its drawing.
void menu_shop_init(gameSystem& game, int mode);
void menu_shop_ctrl(gameSystem& game);
void menu_shop_draw(gameSystem& game);

// Makes a row of each owned item that can be sold.
void shop_sel_list_init(gameSystem& game);

// Shows the rows of a tab.
void set_show_shop_list(gameSystem& game, int tabID);

// The number of tabs, and the first row of one.
int GetShopTabLength(gameSystem& game);
int FirstRowOfTab(gameSystem& game, int tabID);

// The brightness of a row: greyed when it cannot be chosen.
int GetShopItemColor(gameSystem& game, int row);
bool IsShopItemDesabled(gameSystem& game, int row);

// Why it cannot.
std::u16string GetShopDialogText(gameSystem& game, int row);

// The highest count that a row may reach, and a step of its count, round both ends.
int get_buy_max(gameSystem& game, int row);
void shop_item_num_up(gameSystem& game, int row);
void shop_item_num_down(gameSystem& game, int row);

// Settles the basket.
void shop_buy(gameSystem& game);

// The deal's word, the icon of its currency, and the balance in it.
std::u16string_view GetShopStr(gameSystem& game);
int GetShopIcon(gameSystem& game);
int GetShopGold(gameSystem& game);

// Whether the shop deals in equipment: at all, buying it from the player, and by its type alone.
bool IsShopWeaponMode(gameSystem& game);
bool IsShopWeaponSellMode(gameSystem& game);
bool IsShopWeaponSell(gameSystem& game);
bool IsShopSoubi(gameSystem& game);

// One frame of the keys of a count dialog, whose pad cursor is `selAsk`; answers -1, 0 or 1.
int StepCountKeys(gameSystem& game);

// The balance with the basket's total, the button that settles it, and the count dialog.
void shop_gold_win_draw(gameSystem& game, int balance, int x, int y);
void shop_buy_button_draw(gameSystem& game, std::u16string_view text, int x, int y, int keyID,
                          int rgb);
void shop_count_dialog_draw(gameSystem& game);

// The first `maxSet` tabs of a tab set, or all for 0.
void MenuTabDraw(gameSystem& game, int tabID, int maxSet, int key, int ofsY);
// The same column moved by (ofs_x, ofs_y), from (picture, second picture) pairs, with tab `tabID`
// lit and keys `keyID` + i on every tab (none for -1).
void menu_tab_draw(gameSystem& game, int tabID, std::span<const int> tab_tbl, int keyID, int ofs_x,
                   int ofs_y);

// The shop as pages of cells, one cell, and its money panel.
void shop_item_list_draw(gameSystem& game, int offset_x, int offset_y, int key);
void shop_item_draw(gameSystem& game, int row, int x, int y, int w, int h, bool active);
void shop_gold_draw(gameSystem& game, int icon_ptn, int gold_num, int sum_num, int sub_x,
                    int sub_y);

// Whether the cursor of those pages rests on a row.
bool IsShopActiveFlag(gameSystem& game, int row);

// The changes that a piece of equipment makes to the eight parameters.
void soubi_para_draw(gameSystem& game, std::span<const int> para_tbl, int x, int y, bool wepFlag);

// Whether anyone in the party can equip an item, and whether a character is in it.
bool IsInSoubiChara(gameSystem& game, int itemID);
bool IsInPartyChara(gameSystem& game, int charaID);

// An item's list price; negative when it cannot be sold.
int GetWeaponPrice(int itemID);

// Whether a skill works without being used.
bool IsPassiveSkill(int skillID);

// Stock is unlimited, and no item is a weapon or armour with skills, slots or a tab of its own.
constexpr bool IsSoldOut(int /*row*/) { return false; }
constexpr bool IsArmor(int /*itemID*/) { return false; }
constexpr bool IsWeapon(int /*itemID*/) { return false; }
constexpr std::array<int, 2> GetWeaponSkillTable(int /*wepID*/) { return {}; }
constexpr std::array<int, 2> GetShopArmorSlotID(int /*amrID*/) { return {}; }
constexpr std::array<int, 2> GetShopArmorSlotNum(int /*amrID*/) { return {}; }
inline void SetShopArmorTab(int /*itemID*/) {}

// The item that a gacha of `gatyaType` would give past its cap for `count` draws: no gacha of the
// shop has one, so `result` is -1 and the answer false.
constexpr bool TryGetGatyaOverItem(int /*gatyaType*/, int /*count*/, int& result) {
  result = -1;
  return false;
}

}  // namespace cathedrion
