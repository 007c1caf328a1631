/*
 * Draws the item shop from the state in `gameLibWork`, in two forms. `menu_shop_draw` lays out a
 * scrolling list with tabs, balance and settling button, then whichever dialog `selGrp` calls for.
 * `shop_item_list_draw` draws pages of cells instead, with a second page beside the first while
 * they slide. Drawing also decides what can be pressed: cells and tabs request their keys as they
 * are drawn, so one drawn without a key is only a picture.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/character_queries.h"
#include "data/menu_tables.h"
#include "data/number_tables.h"
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "labyrinth/services/shop.h"
#include "menus/items/descriptions.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

// Rows of `menu_sel_str_tbl` and of `menuTabIconTbl`.
constexpr int kPurchaseQuestion = 18;
constexpr int kSaleQuestion = 19;
constexpr int kLeaveShopQuestion = 65;
constexpr int kExchangeQuestion = 66;
constexpr int kItemTabs = 31;
constexpr int kEquipmentTabs = 32;

constexpr int kMostShownTotal = 99'999'999;
constexpr int kCellIconFrame = 58;
// Entries of `ptn_col_tbl` for the count badge of a grid cell.
constexpr int kBadge = 0;
constexpr int kGreyedBadge = 5;

// The icon of a grid cell at 70 % in its frame, and under the frame's corner the count owned on a
// badge, which turns dark on a row that cannot be chosen.
void DrawCellIcon(gameSystem& game, int goods, int x, int y, int rgb) {
  const bool greyed = rgb == kGreyedOut;
  const int icon = get_item_icon(goods);
  paint::Window(game, x, y, kCellIconFrame, kCellIconFrame, window_style::kDimPanel);
  paint::Picture(game, icon, x + (kCellIconFrame - get_ptn_width(game, icon, 70)) / 2,
                 y + (kCellIconFrame - get_ptn_height(game, icon, 70)) / 2, 70, 100, rgb);

  const int count = GetItemHaveNum(game, goods, false);
  const int badge_x = x + 50;
  const int badge_y = y + 43;
  // The sign moves 12 to the left for each digit, so it stays in front of the count: at `badge_x`
  // - 12 before 7, at `badge_x` - 36 before 120.
  draw_ptn_sub_rgb(game, ptn::kTimesSign, badge_x - 12 * kazu_keta_get(count), badge_y, 100, 100, 0,
                   GDAT::ptn_col_tbl[greyed ? kGreyedBadge : kBadge], 100);
  draw_kazu_small(game, count, 1, badge_x, badge_y,
                  greyed ? digit_color::kDark : digit_color::kWhite, 100);
}

// The exchange is tested first, so its rows look the same whatever `IsShopSoubi` answers. A sale
// and a purchase then each choose between a kind for equipment and one for other goods.
int ShopRowKind(gameSystem& game) {
  if (game.gameLibWork.shop_mode == shop_kind::kExchange) return shop_row::kWeapon;
  if (game.gameLibWork.shop_mode == shop_kind::kSale)
    return IsShopSoubi(game) ? shop_row::kPriceAndMark : shop_row::kGoodsNeverGreyed;
  return IsShopSoubi(game) ? shop_row::kPriceAndCount : shop_row::kGoods;
}

void DrawShopRows(gameSystem& game) {
  const auto& list = LayoutData::Get().m_itemMenuData;
  const int x = list.list_win_x();
  const int y = list.list_win_y();
  const int width = list.list_win_w();
  const int height = list.list_win_h();
  // While a count, question or message is open, the list is still drawn but gets `kNoListKey`, so
  // that a press meant for the dialog does not also choose a row.
  const bool covered = game.gameLibWork.selGrp != basket_step::kList;
  if (game.scroll_length > 0)
    return scroll_list_draw(game, ShopRowKind(game), x, y, width, height, true,
                            covered ? kNoListKey : KEY_DIR_0, covered);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, u"表示するものがありません。", x + width / 2,
                     paint::TextTop(game, y + height / 2));
}

void DrawShopQuestion(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.selPha == shop_question::kLeave) {
    // The text is built here because it has to name the current deal; the other questions are
    // plain table rows. The dialog receives a view of `question`, which therefore has to outlive
    // the call.
    const std::u16string question =
        StringUtils::Format(GDAT::menu_sel_str_tbl[kLeaveShopQuestion].front(), GetShopStr(game));
    return sel_dialog_draw(game, std::array<std::u16string_view, 2>{question, u""},
                           GDAT::menu_sel_ans_str_tbl[kLeaveShopQuestion], KEY_DIR_20);
  }
  if (app.shop_mode == shop_kind::kExchange)
    return sel_dialog_draw(game, kExchangeQuestion, KEY_DIR_20);
  sel_dialog_draw(game, app.shop_mode == shop_kind::kSale ? kSaleQuestion : kPurchaseQuestion,
                  KEY_DIR_20);
}

// Draws one page in two columns, filled row by row: six cells of height 110 for equipment,
// otherwise eight of 80, with 4 between them. In the tall form cell 5 is the right one of the
// third row, at `left` + 426 and `top` + 228. A negative `key` gives a page that cannot be
// pressed.
void DrawShopPage(gameSystem& game, int first, int left, int top, int key) {
  const auto& app = game.gameLibWork;
  const bool tall = IsShopWeaponMode(game);
  const int height = tall ? 110 : 80;
  for (int cell = 0; cell < (tall ? 6 : 8); ++cell) {
    const int row = first + cell;
    const int x = left + cell % 2 * 426;
    const int y = top + cell / 2 * (height + 4);
    paint::Window(game, x + kPressDepth, y + kPressDepth, 410, height, window_style::kMessage, 100,
                  50);
    // Past the last row the page is filled up with empty windows. Leaving here also keeps `row`
    // from indexing the shop's lists beyond `mnuMax`.
    if (row >= app.mnuMax) {
      paint::Window(game, x, y, 410, height, window_style::kMessage);
      continue;
    }
    const bool active = IsShopActiveFlag(game, row);
    // The cell under the cursor normally takes no press, since it is chosen already;
    // `IsShopWeaponSell` is the exception. While the page scrolls or `shop_sel_flg` is set, no
    // cell takes one. Only the picture shifts when pressed: the key area below stays at the
    // unshifted place.
    const bool live =
        key >= 0 && !IsScroll(game) && app.shop_sel_flg == 0 && (!active || IsShopWeaponSell(game));
    const int press = live ? PressOffset(game, key + cell) : 0;
    shop_item_draw(game, row, x + press, y + press, 410, height, active);
    if (live) sys_key_req(game, key + cell, x, y, 410, height);
  }
}

// Layers whose own keys the shop's tabs leave alone.
constexpr int kTabKeyLayers =
    layer::kItemUse | layer::kUseTarget | layer::kPagedListLock | layer::kInputLocked;
// Pictures from this number on stand for party characters.
constexpr int kFirstFigureIcon = 816;
constexpr int kTabWidth = 60;
constexpr int kTabHeight = 86;
constexpr int kTabPitch = 88;
constexpr int kSlideViewWidth = 952;
constexpr int kSlideViewHeight = 520;

// The column of `count` tabs is centred on y 258 + `ofsY`.
int TabTop(int ofsY, int count, int tab) {
  // For three tabs and no offset the tops are 258 - 88 + 88 * `tab`, which gives 170, 258 and 346.
  return ofsY - (kTabPitch * count - kTabPitch) / 2 + 258 + kTabPitch * tab;
}

// The icon's numbers choose the form: a picture from 816 on is drawn as a figure, counted from 0,
// a lone picture is centred on the tab's height, and a pair stands one above the other. Key 0
// means that the tab cannot be pressed.
void DrawShopTab(gameSystem& game, GDAT::TabIcon icon, int top, int ofs_x, bool current, int key) {
  const int x = ofs_x + 16;
  paint::Window(game, x, top, kTabWidth, kTabHeight,
                current ? window_style::kNamePlate : window_style::kStrip);
  if (icon.picture >= kFirstFigureIcon) {
    DrawTabFigure(game, icon.picture - kFirstFigureIcon, key, x + 6, top + 11);
  } else if (icon.second_picture < 1) {
    draw_zoom_type_button(game, icon.picture, x + 8,
                          top + 43 - get_ptn_height(game, icon.picture, 70) / 2, 70, key, 100,
                          kFullBrightness, 0);
  } else {
    draw_zoom_type_button(game, icon.picture, x + 8, top + 14, 70, key, 100, kFullBrightness, 0);
    paint::PictureCentred(game, icon.second_picture, x + 30, top + 55);
  }
  if (key != 0) sys_key_req(game, key, x, top, kTabWidth, kTabHeight);
}

}  // namespace

void menu_shop_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_shopMenuData;
  draw_menu_back(game, kCurrentBackFade);
  MenuHeaderDraw(
      game, u"ショップ",
      StringUtils::Format(u"{0}したい品を選択し、個数を入力して下さい。", GetShopStr(game)),
      ptn::kStoreIcon, false);
  DrawShopRows(game);
  if (!isKakinShop(game))
    MenuTabDraw(game, IsShopSoubi(game) ? kEquipmentTabs : kItemTabs, 0, KEY_DIR_10, 0);
  // An empty list, or a cursor past its end, passes -1 instead of reading a row that does not
  // exist.
  if (!IsShopSoubi(game))
    MenuItemSetumeiDraw(game, app.itemIdx < app.mnuMax ? app.shop_item_list[app.itemIdx] : -1);
  app.hikakuDrawFlg = false;
  shop_gold_win_draw(game, GetShopGold(game), layout.gold_win_x(), layout.gold_win_y());
  // An empty basket only greys the button, which keeps its key. The key is withdrawn in the other
  // steps, where a dialog lies over the shop.
  shop_buy_button_draw(game, StringUtils::Format(u"{0}する", GetShopStr(game)), layout.buy_btn_x(),
                       layout.buy_btn_y(), app.selGrp == basket_step::kList ? KEY_DIR_18 : 0,
                       app.shop_all_price != 0 ? kFullBrightness : kGreyedOut);
  if (app.selGrp == basket_step::kMessage) menu_dialog_draw(game, KEY_DIR_22, color::kWhite);
  if (app.selGrp == basket_step::kQuestion) DrawShopQuestion(game);
  if (app.selGrp == basket_step::kCount) shop_count_dialog_draw(game);
}

void shop_gold_win_draw(gameSystem& game, int balance, int x, int y) {
  const auto& layout = LayoutData::Get().m_shopMenuData;
  const int middle = y + layout.gold_win_h() / 2;
  paint::Window(game, x, y, layout.gold_win_w(), layout.gold_win_h(), window_style::kPanel);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  const int text_y = paint::TextTop(game, middle);
  paint::TextLeft(game, u"所持", x + layout.gold_str_x, text_y);
  paint::Icon(game, GetShopIcon(game), x + layout.gold_icon_x, middle, layout.gold_icon_scale);
  paint::TextRight(game, ToText(balance), x + layout.gold_num_x, text_y);
  paint::TextLeft(game, u"合計金額", x + layout.total_str_x, text_y);
  paint::Icon(game, GetShopIcon(game), x + layout.total_icon_x, middle, layout.gold_icon_scale);
  // Only the figure shown is limited: a total of 120,000,000 appears as 99999999, while
  // `shop_all_price` keeps its value.
  paint::TextRight(game, ToText(std::min(game.gameLibWork.shop_all_price, kMostShownTotal)),
                   x + layout.total_num_x, text_y);
}

void shop_buy_button_draw(gameSystem& game, std::u16string_view text, int x, int y, int keyID,
                          int rgb) {
  const auto& layout = LayoutData::Get().m_shopMenuData;
  const int width = layout.buy_btn_w();
  const int height = layout.buy_btn_h();
  paint::FontSize(game, 24);
  // `button_draw` answers how far the button is pressed in, and the label moves by the same amount
  // to stay on it.
  const int press = button_draw(game, width, height, window_style::kDimTab,
                                {x, y, false, keyID, rgb}, color::kBlack);
  drawString_sub(game, text, x + press + width / 2, paint::TextTop(game, y + press + height / 2),
                 text_style::kCentred);
}

void shop_count_dialog_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_shopMenuData;
  const int x = layout.count_dialog_x();
  const int y = layout.count_dialog_y();
  const int width = layout.count_dialog_w();
  const int height = layout.count_dialog_h();
  // The row has to exist: it indexes three lists here without the check that `menu_shop_draw`
  // makes for the description.
  const int row = app.itemIdx;
  const int goods = app.shop_item_list[row];
  DimUnderMenuDialog(game);
  paint::Window(game, x, y, width, height, window_style::kPanel);
  shop_button_draw(game, goods, app.shop_price_list[row], app.shop_buy_num_list[row],
                   GetItemHaveNum(game, goods, false),
                   {paint::kMiddleX - LayoutData::Get().m_itemButton.win.w / 2,
                    y + layout.count_item_y, false, 0},
                   false);
  paint::Font(game, 20, color::kWhite);
  paint::TextCentred(game, StringUtils::Format(u"いくつ{0}しますか？", GetShopStr(game)),
                     paint::kMiddleX, y + layout.count_str_y);

  const LayoutRect& box = layout.count_dialog_num_win;
  paint::Window(game, paint::kMiddleX - box.w / 2, y + box.y, box.w, box.h, window_style::kPanel);
  paint::TextCentred(game, get_str_large_num(app.shop_buy_num_list[row], 1), paint::kMiddleX,
                     paint::TextTop(game, y + box.y + box.h / 2));
  // `selAsk` counts only with a pad. With its cursor on the button, the button is lit and the
  // arrows go away; by touch the arrows are always there.
  const bool on_decide = IsKeyPad(game) && app.selAsk == 1;
  if (!on_decide)
    shop_count_arrow_draw(game, paint::kMiddleX, y + layout.arrow.y,
                          layout.count_dialog_arrow_margin_x, layout.count_dialog_arrow_scale);
  paint::Divider(game, paint::kMiddleX, y + layout.count_dialog_line_y, layout.count_dialog_line_w);
  text_button_draw(game, u"決　定", paint::kMiddleX - layout.count_dialog_btn_w / 2,
                   y + layout.count_dialog_btn_y, layout.count_dialog_btn_w, on_decide, KEY_DIR_22,
                   kFullBrightness);
}

void MenuTabDraw(gameSystem& game, int tabID, int maxSet, int key, int ofsY) {
  const auto& app = game.gameLibWork;
  const std::span<const GDAT::TabIcon> row = GDAT::menuTabIconTbl[tabID];
  // `maxSet` can shorten the column but not lengthen it: 10 for a set of four tabs still draws
  // four.
  const int count = std::min(maxSet != 0 ? maxSet : INT32_MAX, MenuTabMax(tabID));
  // Tabs take keys only when no dialog is open and none of the layers above is set. The current
  // tab gets none even then, as there is nothing to switch to. The keys run on from `key`, one per
  // tab, so that many must be free.
  const bool live = key != 0 && app.dialogFlg == 0 && (app.mnuFlg & kTabKeyLayers) == 0;
  for (int i = 0; i < count; ++i) {
    const bool current = i == app.selTab;
    DrawShopTab(game, row[i], TabTop(ofsY, count, i), 0, current, live && !current ? key + i : 0);
  }
}

void menu_tab_draw(gameSystem& game, int tabID, std::span<const int> tab_tbl, int keyID, int ofs_x,
                   int ofs_y) {
  // An odd last entry has no partner and is left out. The entries are narrowed to 16 bits, so they
  // have to fit. Unlike in `MenuTabDraw`, the lit tab keeps its key and open dialogs are not
  // looked at.
  const int count = static_cast<int>(tab_tbl.size()) / 2;
  if (count < 1) return;
  for (int i = 0; i < count; ++i) {
    const GDAT::TabIcon icon{static_cast<int16_t>(tab_tbl[2 * i]),
                             static_cast<int16_t>(tab_tbl[2 * i + 1])};
    DrawShopTab(game, icon, TabTop(ofs_y, count, i), ofs_x, i == tabID,
                keyID == -1 ? 0 : keyID + i);
  }
}

void shop_item_list_draw(gameSystem& game, int offset_x, int offset_y, int key) {
  const auto& app = game.gameLibWork;
  const int x = offset_x + app.menu_pos_add_x;
  DrawShopPage(game, app.menu_idx_start, x, offset_y, key);
  if (app.menu_pos_add_x == 0) return;
  // A jump target of 0 or more goes before the previous page. The page lies one screen to the left
  // when the shift is positive, because the grid is then moving right, and one to the right when
  // it is negative.
  const int neighbour =
      app.menu_flick_jump_idx >= 0 ? app.menu_flick_jump_idx : app.menu_prev_idx_start;
  // The page that slides in shows only inside the grid's window.
  req_flush(game);
  // The flush above sends off what was requested so far, so that this window does not cut it. The
  // flush after the page does the same for the page before the full area is set again; without it
  // the page would not be held to the window.
  g2d_req_init(game, game.layer_zoom[game.cam_layer], game.screen_ofx + 4, game.screen_ofy + 4,
               kSlideViewWidth, kSlideViewHeight, kSlideViewWidth / 2, kSlideViewHeight / 2);
  DrawShopPage(game, neighbour, x + (app.menu_pos_add_x > 0 ? -kScreenWidth : kScreenWidth),
               offset_y, kNoListKey);
  req_flush(game);
  g2d_req_init(game, game.layer_zoom[game.cam_layer]);
}

void shop_item_draw(gameSystem& game, int row, int x, int y, int w, int h, bool active) {
  const auto& app = game.gameLibWork;
  const int rgb = GetShopItemColor(game, row);
  const int goods = app.shop_item_list[row];
  const int price_y = y + (IsShopWeaponMode(game) ? 79 : 42);
  paint::Window(game, x, y, w, h,
                window_style::kMessage | (active ? window_style::kHighlighted : 0), 100, rgb);
  DrawCellIcon(game, goods, x + 10, y + h / 2 - kCellIconFrame / 2, rgb);
  paint::Font(game, paint::kUsualFontSize,
              paint::LabelColour(color::kWhite, active, rgb == kGreyedOut));
  paint::TextLeft(game, app.menu_one_page_data[row], x + 78, y + 14);
  paint::Picture(game, GetShopIcon(game), x + 70, price_y, 60, 100, rgb);
  paint::TextRight(game, ToText(app.shop_price_list[row]), x + 207, price_y + 6);
  paint::TextRight(game, ToText(app.shop_buy_num_list[row]), x + 294, price_y + 6);
  // Each line ends at the right edge of its number: 110 + 97 = 207 under the price, 224 + 70 = 294
  // under the count.
  draw_win_line(game, x + 110, price_y + 28, 207 - 110, rgb);
  draw_win_line(game, x + 224, price_y + 28, 294 - 224, rgb);
}

void shop_gold_draw(gameSystem& game, int icon_ptn, int gold_num, int sum_num, int sub_x,
                    int sub_y) {
  for (const int x : {sub_x + 231, sub_x + 527}) {
    draw_win_line(game, x, sub_y + 42, 204, kFullBrightness);
    paint::Picture(game, icon_ptn, x + 7, sub_y + 18, 80);
  }
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextRight(game, ToText(gold_num), sub_x + 418, sub_y + 21);
  paint::TextLeft(game, u"合計", sub_x + 570, sub_y + 21);
  // `rollMoveFlg` is used up by this drawing: one frame shows a total of 0, the next shows
  // `sum_num` again. A second call in the same frame would already show the sum.
  paint::TextRight(game, ToText(std::exchange(game.gameLibWork.rollMoveFlg, false) ? 0 : sum_num),
                   sub_x + 714, sub_y + 21);
}

void soubi_para_draw(gameSystem& game, std::span<const int> para_tbl, int x, int y, bool wepFlag) {
  constexpr std::array<std::u16string_view, 8> kLabels = {u"HP",  u"MP",  u"ATK", u"DEF",
                                                          u"STR", u"VIT", u"INT", u"SPD"};
  int shown = 0;
  // Entries 0, 1, 6 and 7 are common to both forms. Weapons add ATK and DEF, other pieces STR and
  // VIT, so at most six values appear, though `para_tbl` must reach entry 7.
  for (const int entry : {0, 1, wepFlag ? 2 : 4, wepFlag ? 3 : 5, 6, 7}) {
    const int change = para_tbl[entry];
    if (change == 0) continue;
    paint::Font(game, 16, change < 0 ? 0xFF0000 : 0x00FFFF);
    // A negative number brings its own sign, while a rise needs the plus written out. Places go by
    // `shown`, not by `entry`, so unchanged parameters leave no gap: if only HP, INT and SPD
    // change, SPD is the third text and starts the second line, at `x` + 44 and `y` + 27.
    drawString_sub(game,
                   StringUtils::Format(change < 0 ? u"{0}{1}" : u"{0}+{1}", kLabels[entry], change),
                   x + 44 + shown % 2 * 82, y + 7 + shown / 2 * 20,
                   text_style::kCentred | text_style::kOutline);
    ++shown;
  }
}

}  // namespace cathedrion
