/*
 * Draws item rows, shop rows and the two-column item page, and turns touches on a row of page tabs
 * into a tab number. Item numbers are resolved here to an icon, a name and a held count, which go
 * on to shared icon and name drawing. Where a button has a frame, the frame is drawn first and the
 * offset it returns is added to the contents, so both move together. Tab touches keep two fields
 * of gameSystem between frames, so page_window_touch_init has to run before the first
 * page_window_touch_ctrl.
 */
#include "data/number_tables.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kNoBadge = -1;
constexpr int kLargeButtonWidth = 366;
constexpr int kLargeButtonHeight = 84;
constexpr int kLargeButtonsOnPage = 8;

int CountColour(int rgb) {
  return rgb == kFullBrightness ? digit_color::kWhite : digit_color::kDark;
}

}  // namespace

// A negative itemID gives a count of 0, not kNoBadge, so the icon still carries a zero unless
// isEquip is set.
int item_button_draw(gameSystem& game, int itemID, const ButtonData& data, bool isEquip) {
  return item_button_draw(game, get_item_icon(itemID), GetItemName(itemID),
                          GetItemHaveNum(game, itemID, false), data, isEquip);
}

int item_button_draw(gameSystem& game, int iconID, std::u16string_view name, int amount,
                     const ButtonData& data, bool isEquip) {
  const auto& layout = LayoutData::Get().itemButton();
  const int offset = button_draw(game, layout.win_w(), layout.win_h(), data, color::kWhite);
  const int x = data.win_x + offset;
  const int y = data.win_y + offset;
  item_icon_draw(game, iconID, x + layout.icon_win_x(), y + layout.icon_win_y(), data.rgb, amount,
                 isEquip);
  item_name_draw(game, name, x + layout.name_x(), y + layout.name_y());
  return offset;
}

void item_button_draw(gameSystem& game, int itemID, int win_x, int win_y, bool active, int keyID,
                      int rgb) {
  const int style =
      active ? window_style::kKeyCap | window_style::kHighlighted : window_style::kKeyCap;
  const int offset = draw_win_cur_area(game, win_x, win_y, kLargeButtonWidth, kLargeButtonHeight,
                                       style, keyID, false);
  const int x = win_x + offset;
  const int y = win_y + offset;
  paint::Window(game, x + 9, y + 14, 58, 58, window_style::kDimPanel);
  paint::Picture(game, get_item_icon(itemID), x + 11, y + 16, 80, 100, rgb);

  const int count = item_get(game, itemID, false);
  const int colour = CountColour(rgb);
  // The sign steps 12 left per digit while the number's anchor stays at x + 59: one digit puts it
  // at x + 45, two digits at x + 33.
  draw_ptn_sub_rgb(game, ptn::kTimesSign, x + 57 - 12 * kazu_keta_get(count), y + 57, 100, 100, 0,
                   GDAT::ptn_col_tbl[colour], 100);
  draw_kazu_img_sub(game, count, 1, x + 59, y + 59, 50, 50, colour, digit_set::kMiddle, 0, false,
                    false, 100);

  paint::Stretched(game, ptn::kDivider, x + 74, y + 28, 142, 100);
  paint::Stretched(game, ptn::kDivider, x + 74, y + 56, 142, 100);
  paint::Font(game, 22, color::kWhite);
  drawString_sub(game, GetItemName(itemID), x + 80, y + 32, text_style::kOutline);
}

// Draws no frame and sets no font, so the caller must have chosen colour and size beforehand. A
// listNo of kEquipmentRow stops after the icon.
void ItemButtonDataDraw(gameSystem& game, int xw, int yw, int listNo, int itemNo, int rgb) {
  constexpr int kEquipmentRow = 9999;
  paint::Picture(game, get_item_icon(itemNo), xw + 30, yw + 8, 50, 100, rgb);
  if (listNo == kEquipmentRow) return;
  drawString_sub(game, GetItemName(itemNo), xw + 78, yw + 18, text_style::kOutline);
  const int count = item_get(game, itemNo, false);
  const int colour = CountColour(rgb);
  draw_ptn_sub_rgb(game, ptn::kTimesSign, xw + 61 - 8 * kazu_keta_get(count), yw + 34, 100, 100, 0,
                   GDAT::ptn_col_tbl[colour], 100);
  draw_kazu_small(game, count, 1, xw + 63, yw + 34, colour, 100);
}

// Both become -1 because 0 is a valid slot and a valid tab.
void page_window_touch_init(gameSystem& game) {
  game.page_window_touch_id = game.page_window_touch_idx = -1;
}

// The row is centred on x. With x 400, width 100, ofx 120, max 3 and no screen offset, the tabs
// start at 230, 350 and 470. The answer is 0 until a press is released on the tab where it began,
// then that tab's index plus one.
int page_window_touch_ctrl(gameSystem& game, int x, int y, int width, int ofx, int max,
                           int /*sel*/) {
  constexpr int kTabHeight = 28;
  const int first = x + game.screen_ofx - width / 2 - (max - 1) * (ofx / 2);
  const int top = y + game.screen_ofy;
  // Gives -1 outside the band of kTabHeight and in the gaps between tabs.
  const auto tab_at = [&](int px, int py) {
    if (py < top || py >= top + kTabHeight) return -1;
    for (int tab = 0; tab < max; ++tab)
      if (px >= first + tab * ofx && px < first + tab * ofx + width) return tab;
    return -1;
  };
  // followed is the touch slot, or -1 when there is none. began_on is its tab, and becomes -1 when
  // the press is cancelled while the slot stays followed. Being references, both write straight
  // into game.
  int32_t& followed = game.page_window_touch_id;
  int32_t& began_on = game.page_window_touch_idx;
  for (int slot = 0; slot < TOUCH_CTRL_MAX; ++slot) {
    if (game.touch_pos_x[slot] == kNoTouch) continue;
    if (followed == -1) {
      // Only a touch that comes down on a tab is followed; one that slides onto it is not.
      if (game.first_touch_pos_x[slot] == kNoTouch) continue;
      const int tab = tab_at(game.first_touch_pos_x[slot], game.first_touch_pos_y[slot]);
      if (tab < 0) continue;
      followed = slot;
      began_on = tab;
    } else if (slot == followed && began_on >= 0) {
      const int tab = tab_at(game.touch_pos_x[slot], game.touch_pos_y[slot]);
      if (tab >= 0 && tab < began_on) began_on = -1;
    }
  }
  // A followed touch keeps its tab, or its cancel, until it is lifted, wherever it goes meanwhile.
  if (followed >= 0 && game.touch_pos_x[followed] != kNoTouch) return 0;
  const bool released_on_own_tab =
      followed >= 0 && began_on >= 0 && game.last_touch_pos_x[followed] != kNoTouch &&
      tab_at(game.last_touch_pos_x[followed], game.last_touch_pos_y[followed]) == began_on;
  // Adding one keeps 0 free for no choice: tab 2 answers 3. This must be worked out before the
  // reset, which clears began_on through the reference.
  const int answer = released_on_own_tab ? began_on + 1 : 0;
  page_window_touch_init(game);
  return answer;
}

void item_icon_draw(gameSystem& game, int iconID, int win_x, int win_y, int rgb, int amount,
                    bool isEquip) {
  const auto& layout = LayoutData::Get().itemButton();
  paint::Picture(game, iconID, win_x, win_y, layout.icon_scale(), 100, rgb);
  if (amount == kNoBadge || isEquip) return;

  const int x = win_x + layout.have_num_x();
  const int y = win_y + layout.have_num_y() - 2;
  paint::Picture(game, ptn::kTimesSign, x - 8 * kazu_keta_get(amount) - 7, y, 100, 100, rgb);
  draw_kazu_img_sub(game, amount, 1, x - 3, y, 100, 100, CountColour(rgb), digit_set::kMiddle, 11,
                    false, false, 255);
}

// Width and brightness are ignored, so a dimmed item does not dim its name here. Just the size is
// set; the colour is the current one.
void item_name_draw(gameSystem& game, std::u16string_view name, int win_x, int win_y, int /*win_w*/,
                    int /*rgb*/) {
  paint::FontSize(game, paint::kUsualFontSize);
  drawString_sub(game, name, win_x, win_y, text_style::kOutline);
}

void shop_button_draw(gameSystem& game, int itemID, int price, int num, int amount,
                      const ButtonData& data, bool wepFlag) {
  const auto& layout = LayoutData::Get().itemButton();
  const int offset = button_draw(game, layout.win_w(), wepFlag ? layout.wep_win_h : layout.win_h(),
                                 data, color::kWhite);
  const int x = data.win_x + offset;
  const int y = data.win_y + offset;
  item_icon_draw(game, get_item_icon(itemID), x + layout.icon_win_x(), y + layout.icon_win_y(),
                 data.rgb, amount, false);
  item_name_draw(game, GetItemName(itemID), x + layout.name_x(), y + 8);
  gold_win_draw(game, price, x + 220, y + 28, data.rgb);
  shop_num_win_draw(game, num, x + 330, y + 28, data.rgb);
}

void item_list_draw(gameSystem& game, int base_x, int base_y, int itemIdxSta, bool activeFlag,
                    int keyID) {
  const auto& app = game.gameLibWork;
  for (int i = 0; i < kLargeButtonsOnPage; ++i) {
    const int entry = itemIdxSta + i;
    // Two columns, filled across: i = 3 lands at base_x + 450, base_y + 167.
    const int x = base_x + 54 + 396 * (i % 2);
    const int y = base_y + 77 + 90 * (i / 2);
    // Slots past the end of the list get a greyed empty window, so the page keeps its eight
    // places. itemIdxSta must not be negative, as it leads directly to an index.
    if (entry >= app.have_item_list_max) {
      window_draw(game, x, y, kLargeButtonWidth, kLargeButtonHeight, window_style::kKeyCap,
                  kGreyedOut);
      continue;
    }
    // Keys follow the place on the page, not the entry; a keyID of -1 gives 0 to each button.
    item_button_draw(game, app.have_item_list[entry], x, y, activeFlag && entry == app.itemIdx,
                     keyID == -1 ? 0 : keyID + i, kFullBrightness);
  }
}

void item_sel_draw(gameSystem& game, bool flag, int sel_x, int sel_y, int rgb) {
  paint::Picture(game, flag ? ptn::kChecked : ptn::kUnchecked, sel_x, sel_y, 50, 100, rgb);
}

// The held count plays no part: a negative itemID is greyed, except while isMenuKyouka is set.
int GetItemRGB(gameSystem& game, int itemID) {
  return itemID >= 0 || game.gameLibWork.isMenuKyouka ? kFullBrightness : kGreyedOut;
}

int GetItemHaveNum(gameSystem& game, int itemID, bool /*allFlag*/) {
  return itemID < 0 ? 0 : item_get(game, itemID, false);
}

}  // namespace cathedrion
