/*
 * Runs the item shop as a basket: purchases, sales and the exchange for premium currency share one
 * set of rows. menu_shop_init stocks the rows and tabs, and menu_shop_ctrl then hands each frame
 * to the step in `selGrp`: list, count, question or message. Rows are parallel lists of item,
 * price and chosen count, with `shop_all_price` as the running total of the basket. Nothing
 * changes hands until shop_buy settles the whole basket. Which currency, limit and wording apply
 * follows from `shop_mode`, so that must be set before the rows are used.
 */
#include "economy/item_shop.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/character_queries.h"
#include "data/card_tables.h"
#include "data/item_tables.h"
#include "draw2d/image_groups.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/inventory.h"
#include "labyrinth/services/shop.h"
#include "menus/driver.h"
#include "menus/home/shop_hub.h"
#include "menus/menu_layers.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

// The limit for purchases; rows of the exchange bring their own from kakin_item_para.
constexpr int kItemLimit = 999;
constexpr int kOpenGoods = 17;  // rows of the exchange before the story is finished
constexpr int kPassiveKind = 14;
constexpr int kSettleScreenButton = 1;
constexpr int kNextTabScreenButton = 101;

// The three lists share the row number, and `mnuMax` is the next free row. It must be 0 before a
// list is stocked, and each new row starts with nothing chosen.
void AddShopRow(GameLib& app, int item_no, int price) {
  app.shop_item_list[app.mnuMax] = static_cast<int16_t>(item_no);
  app.shop_price_list[app.mnuMax] = price;
  app.shop_buy_num_list[app.mnuMax++] = 0;
}

// Without goods the exchange opens with a single empty tab.
void StockExchange(gameSystem& game, bool with_goods) {
  auto& app = game.gameLibWork;
  app.shop_mode = shop_kind::kExchange;
  app.shop_type = 0;
  const int rows = app.scr_hensu[var::kShopSelector] != 0
                       ? static_cast<int>(GDAT::kakin_item_para.size())
                       : kOpenGoods;
  for (int16_t row = 0; with_goods && row < rows; ++row) {
    // LimitOfRow finds a row's limit through this list, so it has to map each exchange row to its
    // entry in kakin_item_para.
    app.have_item_list[row] = row;
    AddShopRow(app, GDAT::kakin_item_para[row].item, GDAT::kakin_item_para[row].price);
  }
  game.shop_tab_list = {app.mnuMax};
  // menu_shop_init stores the request before stocking, so for an exchange the stored value ends up
  // as kNone.
  app.scr_hensu[var::kShopRequest] = shop_request::kNone;
}

void StockShop(gameSystem& game, int request) {
  auto& app = game.gameLibWork;
  if (request == shop_request::kPurchase) {
    app.shop_mode = shop_kind::kPurchase;
    app.shop_type = app.scr_hensu[var::kShopResume] == 1;
    // A tab is described by the row at which it ends, so this makes two tabs without rows.
    if (IsShopSoubi(game)) game.shop_tab_list = {0, 0};
  } else if (request == shop_request::kSale) {
    app.shop_mode = shop_kind::kSale;
    // A heading of 1 gives sell type 0, the sale of equipment, and thereby `shop_type` 1. The two
    // must agree, because IsShopWeaponSellMode reads the former and IsShopWeaponSell the latter.
    app.shop_sell_type = static_cast<int8_t>(app.scr_hensu[var::kShopHeading] - 1);
    app.shop_type = app.shop_sell_type == 0;
    shop_sel_list_init(game);
  } else if (request == shop_request::kExchange || request == shop_request::kExchange + 1) {
    StockExchange(game, request == shop_request::kExchange);
  }
}

int OwnedOfRow(gameSystem& game, int row) {
  return item_get(game, game.gameLibWork.shop_item_list[row], false);
}

int LimitOfRow(const GameLib& app, int row) {
  return app.shop_mode == shop_kind::kExchange
             ? GDAT::kakin_item_para[app.have_item_list[row]].limit
             : kItemLimit;
}

// The basket counts as already spent. With 500 in hand and 450 in the basket, an item at 60 is
// refused and one at 50 is still allowed.
bool CanAffordOneMore(gameSystem& game, int row) {
  return GetShopGold(game) >=
         game.gameLibWork.shop_all_price + game.gameLibWork.shop_price_list[row];
}

// A price list set on the game replaces the built-in table entirely: items past its end get -1,
// which marks them as not traded, rather than falling back to the table.
int PriceOf(gameSystem& game, int item_no) {
  const auto prices = game.item_prices;
  if (prices.empty()) return GetWeaponPrice(item_no);
  return item_no < std::ssize(prices) ? prices[item_no] : -1;
}

// Keeps `shop_all_price` equal to the sum of count times price by adding just the difference:
// going from 2 to 5 at a price of 30 adds 90, and going back takes 90 off. A count changed without
// this would leave the total wrong.
void SetRowCount(GameLib& app, int row, int count) {
  app.shop_all_price += (count - app.shop_buy_num_list[row]) * app.shop_price_list[row];
  app.shop_buy_num_list[row] = static_cast<int16_t>(count);
}

void TellInShop(gameSystem& game, std::u16string_view text) {
  SetMessage(game, text);
  game.gameLibWork.selGrp = basket_step::kMessage;
}

// Answer 0 returns to the list, so a question opens on the refusal.
void AskInShop(GameLib& app, int question) {
  app.selGrp = basket_step::kQuestion;
  app.selPha = question;
  app.selAsk = 0;
}

void LeaveShop(gameSystem& game) { (isKakinShop(game) ? menu_kakin_ret : menu_shop_ret)(game); }

void ChooseShopRow(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int row = app.itemIdx;
  if (IsShopWeaponSell(game)) return;
  if (IsShopItemDesabled(game, row)) return TellInShop(game, GetShopDialogText(game, row));
  app.selGrp = basket_step::kCount;
  app.selAsk = 0;
  // Kept before the first item is added, so that cancelling a newly chosen row brings it back to 0
  // and not to 1.
  app.keep_shop_buy_num = app.shop_buy_num_list[row];
  app.keep_shop_all_price = app.shop_all_price;
  if (app.keep_shop_buy_num == 0) shop_item_num_up(game, row);
}

void ShowShopTab(gameSystem& game, int tab) {
  // Stores the new tab and compares the old one in a single step. Choosing the tab already shown
  // does nothing, which preserves the cursor and stays silent.
  if (std::exchange(game.gameLibWork.selTab, tab) == tab) return;
  OnSoundOK(game);
  set_show_shop_list(game, tab);
}

// A row key or a tab key acts in every frame; then only the first of the other keys that applies.
void StepShopList(gameSystem& game) {
  auto& app = game.gameLibWork;
  int tapped = kNoCell;
  int tab = -1;
  if (get_tap_key(game, _KEY_DIR_10 - _KEY_DIR_0, 0, tapped)) {
    // A tap on another row only moves the cursor; clearing `tapped` keeps the same tap from also
    // selecting that row below. A tap on the cursor's own row is passed on to OnSelect. With the
    // view starting at row 4, cell 3 means row 7.
    if (app.itemIdxSta + tapped != app.itemIdx) {
      OnSoundCur(game);
      app.itemIdx = app.itemIdxSta + tapped;
      tapped = kNoCell;
    }
  } else if (get_tap_key(game, _KEY_DIR_13 - _KEY_DIR_10, 10, tab)) {
    ShowShopTab(game, tab);
  }

  // Read after the tab keys, since ShowShopTab may just have changed `selTab`.
  const int first = FirstRowOfTab(game, app.selTab);
  const int end = game.shop_tab_list[app.selTab];
  if (OnCancel(game)) {
    OnSoundOK(game);
    // Leaving discards the basket, so the player is asked first if its total is not 0.
    return app.shop_all_price != 0 ? AskInShop(app, shop_question::kLeave) : LeaveShop(game);
  }
  if (OnSelect(game, tapped)) {
    if (end <= first) return;
    OnSoundOK(game);
    return ChooseShopRow(game);
  }
  if (IsButtonDownSoftKey(game, kNextTabScreenButton, true))
    return ShowShopTab(game, (app.selTab + 1) % GetShopTabLength(game));
  if (OnTap(game, _KEY_DIR_18, kSettleScreenButton)) {
    OnSoundOK(game);
    return app.shop_all_price != 0 ? AskInShop(app, shop_question::kSettle)
                                   : TellInShop(game, u"選択されたアイテムがありません。");
  }
  // An empty tab has no row for the cursor to move to.
  if (end > first) StepListCursor(game, first, end);
}

void StepShopCount(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Restores the count from before this step, and with it the total. The step itself ends through
  // ConfirmMessage below.
  if (OnCancel(game)) SetRowCount(app, app.itemIdx, app.keep_shop_buy_num);
  if (ConfirmMessage(game, KEY_DIR_22)) {
    app.selGrp = basket_step::kList;
  } else if (const int step = StepCountKeys(game); step != 0) {
    OnSoundCur(game);
    (step > 0 ? shop_item_num_up : shop_item_num_down)(game, app.itemIdx);
  }
}

void StepShopQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!dialog_ctrl(game, _KEY_DIR_20 | _KEY_DIR_21, 20, 0, true, false)) return;
  // Set before the answer is looked at, so a refusal needs nothing more. After a settlement
  // TellInShop replaces it with the message step, which later leads back to the list.
  app.selGrp = basket_step::kList;
  if (app.selAsk == 0) return;
  if (app.selPha == shop_question::kLeave) return LeaveShop(game);
  shop_buy(game);
  TellInShop(game, StringUtils::Format(u"{0}しました。", GetShopStr(game)));
}

}  // namespace

// Resets the cursor and the row count before stocking, because rows are appended. The new rows
// hold counts of 0, so the total must start at 0 too. Layout comes last, as it needs the finished
// tab ends.
void menu_shop_init(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  app.selGrp = basket_step::kList;
  app.selPha = app.selTab = app.itemIdx = app.itemIdxSta = app.itemIdxStaKeep = app.mnuMax = 0;
  app.scr_hensu[var::kShopRequest] = static_cast<int16_t>(mode);
  // One empty tab is the least the shop works with: set_show_shop_list reads its end, and
  // menu_shop_ctrl takes a list without tabs as a sign to initialise again.
  game.shop_tab_list = {0};
  if (mode != shop_request::kNone) {
    app.menuBupLoadFlg = true;
    LoadSystemSheet(game, kShopDigitSheet);
  }
  StockShop(game, mode);
  app.shop_all_price = 0;
  app.have_item_list_max = app.mnuMax;
  set_show_shop_list(game, 0);
}

void menu_shop_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (game.shop_tab_list.empty())
    menu_shop_init(game, app.scr_hensu[var::kShopRequest]);  // a game saved in a shop
  if (!isKakinShop(game)) app.cptDrw |= layer::kShop;
  switch (app.selGrp) {
    case basket_step::kList: return StepShopList(game);
    case basket_step::kCount: return StepShopCount(game);
    case basket_step::kQuestion: return StepShopQuestion(game);
    default:
      if (ConfirmMessage(game, KEY_DIR_22)) app.selGrp = basket_step::kList;
  }
}

// Rebuilds the rows from what the player holds, at half price rounded down: an item worth 25 sells
// for 12. A negative price keeps an item off the list, while a price of 0 does not. Chosen counts
// start again at 0 and row numbers may shift, so call it only once the basket is settled or empty.
void shop_sel_list_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mnuMax = 0;
  for (int item_no = 0; item_no <= item::kPremium; ++item_no) {
    if (PriceOf(game, item_no) >= 0 && item_get(game, item_no, false) != 0)
      AddShopRow(app, item_no, PriceOf(game, item_no) / 2);
  }
  game.shop_tab_list = {app.mnuMax};
  app.have_item_list_max = app.mnuMax;
}

void set_show_shop_list(gameSystem& game, int tabID) {
  const auto& row = LayoutData::Get().m_itemButton;
  const LayoutRect& list = LayoutData::Get().m_itemMenuData.list_win;
  const bool tall = IsShopSoubi(game) || game.gameLibWork.shop_mode == shop_kind::kExchange;
  // Tab ends of 5 and 8 give the second tab first row 5 and 3 rows.
  const int first = FirstRowOfTab(game, tabID);
  InitScrollPos(game, first, tall ? row.wep_win_h : row.win.h,
                tall ? row.wep_margin_y : row.margin.y, list.w, list.h, first,
                game.shop_tab_list[tabID] - first);
}

int GetShopTabLength(gameSystem& game) { return static_cast<int>(game.shop_tab_list.size()); }

int FirstRowOfTab(gameSystem& game, int tabID) {
  return tabID == 0 ? 0 : game.shop_tab_list[tabID - 1];
}

int GetShopItemColor(gameSystem& game, int row) {
  return IsShopItemDesabled(game, row) ? kGreyedOut : kFullBrightness;
}

// The order of the tests matters. A row with a chosen count stays open even when the money is used
// up, since otherwise its count could not be lowered again. Sales skip the tests of money and
// limit, and exchange rows from kOpenGoods on stay closed while the selector variable is 0.
bool IsShopItemDesabled(gameSystem& game, int row) {
  const auto& app = game.gameLibWork;
  if (app.shop_buy_num_list[row] != 0) return false;
  if (app.shop_price_list[row] < 0) return true;
  if (app.shop_mode == shop_kind::kSale) return false;
  if (app.shop_mode == shop_kind::kExchange && row >= kOpenGoods &&
      app.scr_hensu[var::kShopSelector] == 0)
    return true;
  return !CanAffordOneMore(game, row) || OwnedOfRow(game, row) >= LimitOfRow(app, row);
}

std::u16string GetShopDialogText(gameSystem& game, int row) {
  const auto& app = game.gameLibWork;
  const bool exchange = app.shop_mode == shop_kind::kExchange;
  // The limit is named before the lack of money if both apply. If neither does, the row is refused
  // for another reason, such as a negative price, and gets the general message.
  if (OwnedOfRow(game, row) + (exchange ? app.shop_buy_num_list[row] : 0) >= LimitOfRow(app, row))
    return StringUtils::Format(u"所持数限界のため、{0}できません。", GetShopStr(game));
  if (CanAffordOneMore(game, row))
    return StringUtils::Format(u"{0}することができません。", GetShopStr(game));
  return StringUtils::Format(u"{0}が足りないため、{1}できません。",
                             std::u16string_view(exchange ? u"邪光石" : u"所持金"),
                             GetShopStr(game));
}

// The total already includes this row, so its own count is added back to what the remaining money
// buys. With 1,000 in hand, a total of 700 and 3 chosen at 100 each, 3 + 3 = 6 are affordable;
// with 995 held against a limit of 999, the answer is 4.
int get_buy_max(gameSystem& game, int row) {
  const auto& app = game.gameLibWork;
  if (app.shop_mode == shop_kind::kSale) return OwnedOfRow(game, row);
  const int affordable = app.shop_buy_num_list[row] +
                         SafeDiv(GetShopGold(game) - app.shop_all_price, app.shop_price_list[row]);
  return std::min(affordable, LimitOfRow(app, row) - OwnedOfRow(game, row));
}

// Counting runs in a circle with shop_item_num_down: if 4 is the most, one up from 4 gives 0, and
// one down from 0 gives 4.
void shop_item_num_up(gameSystem& game, int row) {
  const int count = game.gameLibWork.shop_buy_num_list[row];
  SetRowCount(game.gameLibWork, row, count < get_buy_max(game, row) ? count + 1 : 0);
}

void shop_item_num_down(gameSystem& game, int row) {
  const int count = game.gameLibWork.shop_buy_num_list[row];
  SetRowCount(game.gameLibWork, row, count > 0 ? count - 1 : get_buy_max(game, row));
}

void shop_buy(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int gain = app.shop_mode == shop_kind::kSale ? -1 : 1;
  for (int row = 0; row < app.mnuMax; ++row) {
    // Takes the count and clears it at once, so a basket cannot be settled twice.
    if (const int count = std::exchange(app.shop_buy_num_list[row], 0); count > 0)
      AddItem(game, app.shop_item_list[row], gain * count);
  }
  // The sign is opposite to that of the items: a basket of 300 costs 300 when bought and brings in
  // 300 when sold.
  const int income = -gain * std::exchange(app.shop_all_price, 0);
  if (app.shop_mode == shop_kind::kExchange) {
    kakin_dat_add(game, income, false);
    // The exchange is paid in premium currency and requests a save of its own, so it ends before
    // the gold is touched.
    return requestSaveKakinShop(game, false);
  }
  hen_gold_add(game, income);
  if (app.shop_mode != shop_kind::kSale) return;
  // Sold-out items must leave the saved list of special items as well as the shop's rows.
  have_item_list_reset(game);
  shop_sel_list_init(game);
  // Showing the tab again puts the cursor on its first row, but a sale leaves it on its row, or
  // on the last where the rows sold out.
  const int row = app.itemIdx;
  set_show_shop_list(game, app.selTab);
  const int first = FirstRowOfTab(game, app.selTab);
  // With 5 rows and the cursor on row 4, selling that row out leaves 4 rows and puts the cursor on
  // row 3. If nothing is left, the inner max holds it at `first`.
  app.itemIdx = std::clamp(row, first, std::max(first, game.shop_tab_list[app.selTab] - 1));
}

std::u16string_view GetShopStr(gameSystem& game) {
  if (game.gameLibWork.shop_mode == shop_kind::kExchange) return u"交換";
  return game.gameLibWork.shop_mode == shop_kind::kSale ? u"売却" : u"購入";
}

int GetShopIcon(gameSystem& game) {
  return game.gameLibWork.shop_mode == shop_kind::kExchange ? ptn::kPremiumIcon : ptn::kGoldIcon;
}

int GetShopGold(gameSystem& game) {
  return game.gameLibWork.shop_mode == shop_kind::kExchange ? kakin_dat_get(game) : GetGold(game);
}

bool IsShopWeaponMode(gameSystem& game) {
  return game.gameLibWork.shop_mode == shop_kind::kSale ? IsShopWeaponSellMode(game)
                                                        : IsShopSoubi(game);
}

bool IsShopWeaponSellMode(gameSystem& game) {
  return game.gameLibWork.shop_mode == shop_kind::kSale && game.gameLibWork.shop_sell_type == 0;
}

bool IsShopWeaponSell(gameSystem& game) {
  return game.gameLibWork.shop_mode == shop_kind::kSale && IsShopSoubi(game);
}

bool IsShopSoubi(gameSystem& game) { return game.gameLibWork.shop_type == 1; }

// Returns -1 or 1 for a change of the count, and 0 for none. Up and down switch `selAsk` between
// the count and the other choice, and use up the frame. Left and right change the count only while
// it is selected, whereas keys 15 and 16 do so in both places. Without a key pad the count is
// always the selected one. If both directions are held, lowering wins.
int StepCountKeys(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!IsKeyPad(game)) app.selAsk = 0;
  if (app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    OnSoundCur(game);
    app.selAsk = 1 - app.selAsk;
    return 0;
  }
  const bool on_count = app.selAsk == 0;
  if (app.joyCnt & (_KEY_DIR_15 | (on_count ? _KEY_DIR_LEFT : 0))) return -1;
  return app.joyCnt & (_KEY_DIR_16 | (on_count ? _KEY_DIR_RIGHT : 0)) ? 1 : 0;
}

bool IsShopActiveFlag(gameSystem& game, int row) {
  return !IsScroll(game) && row == game.gameLibWork.menu_csr && game.gameLibWork.selOdr == 0;
}

// One party member who can equip the item is enough.
bool IsInSoubiChara(gameSystem& game, int itemID) {
  for (int place = 0; place < player_num_get(game); ++place) {
    if (CanSoubiItem(GetCharaID(game, place), itemID)) return true;
  }
  return false;
}

bool IsInPartyChara(gameSystem& game, int charaID) { return IsChrInParty(game, charaID); }

int GetWeaponPrice(int itemID) { return GDAT::item_price_tbl[itemID]; }

bool IsPassiveSkill(int skillID) { return GDAT::skill_data_tbl[skillID].kind == kPassiveKind; }

}  // namespace cathedrion
