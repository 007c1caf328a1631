/*
 * Draws the two forms in which menus list items, and puts keys on the cells in the same pass. One
 * is a clipped list that follows a drag and also serves the monster encyclopedia; the other is a
 * paged grid that slides sideways to its neighbour. Both number their keys by cell, not by list
 * entry, so the position of the first cell must be added to learn which entry a key means. Both
 * take an item's brightness from one shared rule, and an encyclopedia heading shows its name only
 * once its section is open.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/flow/battlers/items.h"
#include "data/item_tables.h"
#include "data/monster_look_tables.h"
#include "data/name_texts.h"
#include "data/number_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "menus/items/drag_list.h"
#include "menus/items/item_list.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kTimedItemKind = 50;  // blocked while another one is active
constexpr int kEquippedAccessoryRow = 9999;
// A sliding page and its neighbour lie this far apart: with a slide of -136 the next page is drawn
// at 1000.
constexpr int kPageWidth = 1136;
constexpr int kBadgeColour = 0;
constexpr int kGreyedBadgeColour = 5;
// List values of 0 and above are discovered monsters, -1 is an undiscovered one, and -2 and below
// are headings: -2 for section 0, -3 for section 1.
constexpr int kUndiscoveredRow = -1;
constexpr int kLongMonsterName = 13;
constexpr int kWorldPointVariables = 4;

// The list keys of the item lists are off while an item is being used or its target chosen.
constexpr int kItemUseLayers = layer::kInputLocked | layer::kUseTarget | layer::kItemUse;

constexpr bool IsHeaderRow(int value) { return value < kUndiscoveredRow; }

int ItemBrightness(gameSystem& game, int item) {
  const auto& app = game.gameLibWork;
  // Must come before the table row is taken; numbers outside the table are never greyed.
  if (item < 0 || item >= std::ssize(GDAT::item_dat_tbl)) return kFullBrightness;
  const auto& row = GDAT::item_dat_tbl[item];
  // Tested before the battle rule, so it greys such an item in battle and on every tab.
  if (row.effect == kTimedItemKind && app.scr_hensu[var::kTimedItemActive] != 0) return kGreyedOut;
  if (app.battle_flg) return IsBtlItemUseOK(game, item) ? kFullBrightness : kGreyedOut;
  // Outside battle only tab 0 asks whether the menu can use the item.
  if (app.selTab != 0) return kFullBrightness;
  return (row.flags & GDAT::kUsableFromMenu) ? kFullBrightness : kGreyedOut;
}

void DrawCountBadge(gameSystem& game, int item, int x, int y, bool greyed) {
  const int count = item_get(game, item, false);
  draw_ptn_sub_rgb(game, ptn::kTimesSign, x - 12 * kazu_keta_get(count), y, 100, 100, 0,
                   GDAT::ptn_col_tbl[greyed ? kGreyedBadgeColour : kBadgeColour], 100);
  draw_kazu_small(game, count, 1, x, y, greyed ? digit_color::kDark : digit_color::kWhite, 100);
}

void DrawEncyclopediaRow(gameSystem& game, std::span<const int16_t> list,
                         std::span<const std::u16string> names, int entry, int list_max, int x,
                         int y, int wh) {
  const int value = list[entry];
  if (value >= 0) {
    const std::u16string_view name = entry < std::ssize(names) ? names[entry] : u"";
    if (std::ssize(name) >= kLongMonsterName) paint::FontSize(game, 14);
    drawString_sub(game, name, x + 80, y + 16, text_style::kOutline);
    paint::FontSize(game, 16);
    const auto& layout = LayoutData::Get().m_zukanMenuLayoutData;
    // For this list shop_price_list holds no prices: an entry other than 0 puts the unviewed mark
    // on its row.
    if (entry < std::ssize(game.gameLibWork.shop_price_list) &&
        game.gameLibWork.shop_price_list[entry] != 0)
      paint::Picture(game, ptn::kUnviewedMark, x + layout.ptn_x(), y + layout.ptn_y());
  } else if (value == kUndiscoveredRow) {
    drawString_sub(game, u"？？？？？？？？？？？", x + 80, y + 16, text_style::kOutline);
    drawString_sub(game, u"？", x + 27, y + 17, text_style::kOutline);
  } else {
    paint::Stretched(game, ptn::kDivider, x, y + 39, DividerZoom(wh), 100);
    paint::Picture(game, ptn::kAreaHeadingIcon, x + 8, y + 6, 50);
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    const int section = -value - 2;
    // The bound comes first, so that the name table is read only for a section it holds, however
    // the gate stands.
    const bool named = section < std::ssize(GDAT::seisoku_point_name) &&
                       zukan_list_kaihou_chk(game, list, entry, list_max);
    drawString_sub(game, named ? GDAT::seisoku_point_name[section] : u"未発見のエリア", x + 78,
                   y + 13, text_style::kOutline);
  }
}

// The draw types of the paged grid that show items; their keys are off while an item is used,
// but for one.
constexpr std::array kGridItemTypes{grid_draw::kItems, grid_draw::kItemsKeyedInUse, 4, 5};

struct GridPage {
  int first;   // item in the first cell
  int offset;  // how far the page is moved across
};

}  // namespace

int item_list_draw(gameSystem& game, int x, int y, int wh, int /*ht*/, int xwh, int wht,
                   std::span<const int16_t> list, std::span<const std::u16string> draw_str_tbl,
                   int& draw_idx_sta, int draw_dip_max, int list_max, int x_line, int now_sel,
                   int stop_sel, int draw_type, int sys_key_st) {
  const auto& app = game.gameLibWork;
  const int columns = std::max(1, x_line);
  // Must run before the first entry is read, since the drag can move draw_idx_sta. Its answer also
  // keeps the highlight off while the list moves.
  const bool moving = drag_button_draw_ctrl(game, 0, x, y, draw_idx_sta);
  const int first = draw_idx_sta;
  int cells = draw_dip_max;
  // While the list moves, one more row of cells fills the gap at its end: with 2 columns, 6 cells
  // from entry 4 and 12 entries, 10 is less than 12, so 8 cells are drawn.
  if (moving && first + draw_dip_max < list_max) cells += columns;
  // Types 2 to 4 lose their keys while an item is being used; the others need only a key base of 0
  // or more.
  const bool keys_on =
      sys_key_st >= 0 && !(draw_type >= list_draw::kItems && draw_type <= list_draw::kItems + 2 &&
                           (app.mnuFlg & kItemUseLayers));

  // Popped after the loop, so a cell that needs no more drawing leaves with continue, never with
  // return.
  setClipPush(game);
  setClip(game, x, y - 4, wh + 3, draw_dip_max * wht + 8);
  for (int i = 0; i < cells; ++i) {
    const int entry = first + i;
    const int cx = x + xwh * (i % columns);
    const int cy = y + wht * (i / columns);
    // The caller's count may exceed the list, so both are tested before the list is read; a cell
    // that fails either is a dim window without a key.
    const bool listed = entry >= 0 && entry < list_max && entry < std::ssize(list);
    // Headings take no window, shadow or key, so they cannot be pressed.
    if (draw_type == list_draw::kEncyclopedia && listed && list[entry] < kUndiscoveredRow) {
      DrawEncyclopediaRow(game, list, draw_str_tbl, entry, list_max, cx, cy, wh);
      continue;
    }
    int rgb = listed ? kFullBrightness : kGreyedOut;
    if (listed && draw_type == list_draw::kItems) rgb = ItemBrightness(game, list[entry]);
    const bool active = !moving && stop_sel != -2 && entry == now_sel;
    const int key = listed && keys_on ? sys_key_st + i : 0;
    // A press moves the window and its contents, but the shadow and the key area stay put.
    const int press = PressOffset(game, key);
    window_kage(game, cx, cy, wh, wht);
    paint::Window(game, cx + press, cy + press, wh, wht,
                  window_style::kDimPanel | (active ? window_style::kHighlighted : 0), 100, rgb);
    if (key != 0) sys_key_req(game, key, cx, cy, wh, wht);
    if (!listed) continue;
    __setColor(game, paint::LabelColour(color::kWhite, active, rgb < kFullBrightness));
    if (draw_type == list_draw::kItems) {
      paint::FontSize(game, paint::kUsualFontSize);
      ItemButtonDataDraw(game, cx + press, cy + press, entry, list[entry], rgb);
    } else if (draw_type == list_draw::kEncyclopedia) {
      DrawEncyclopediaRow(game, list, draw_str_tbl, entry, list_max, cx + press, cy + press, wh);
    }
  }
  setClipPop(game);
  return draw_idx_sta;
}

void item_list_draw2(gameSystem& game, int sx, int sy, int wh, int ht, int xwh, int yht,
                     std::span<const int16_t> list, std::span<const std::u16string> draw_str_tbl,
                     int draw_idx_sta, int draw_dip_max, int list_max, int x_line, int now_sel,
                     int stop_sel, int draw_type, int /*option*/, int sys_key_st) {
  const auto& app = game.gameLibWork;
  const int columns = std::max(1, x_line);
  const int slide = app.menu_pos_add_x;
  const bool sliding = slide != 0;
  const bool shows_items = std::ranges::count(kGridItemTypes, draw_type) > 0;
  bool keys_on = sys_key_st >= 0 && !sliding && app.dialogFlg == 0;
  // kItemsKeyedInUse skips this lock but still loses its keys to a slide or a dialog.
  if (shows_items && draw_type != grid_draw::kItemsKeyedInUse)
    keys_on = keys_on && !(app.mnuFlg & (kItemUseLayers | layer::kPagedListLock));
  if (draw_type == grid_draw::kSystemRows) keys_on = keys_on && app.selSys == 0;
  // On the system rows this withholds the highlight from the cursor's cell while selOpt is set and
  // the key cursor is on.
  const bool plain_cursor =
      draw_type == grid_draw::kSystemRows && app.selOpt != 0 && app.sys_save[sys::kKeyCursor] != 0;

  std::vector<GridPage> pages{{draw_idx_sta, slide}};
  if (sliding) {
    setClipPush(game);
    setClip(game, sx - 47, sy - 6, 856, 368);
    // A jump target wins; otherwise the sign picks the page: from entry 20 with 10 cells, a
    // negative slide brings in entry 30, a positive one entry 10.
    const int neighbour = app.menu_flick_jump_idx >= 0 ? app.menu_flick_jump_idx
                          : slide < 0                  ? draw_idx_sta + draw_dip_max
                                                       : draw_idx_sta - draw_dip_max;
    pages.push_back({neighbour, slide + (slide < 0 ? kPageWidth : -kPageWidth)});
  }
  setHutiColor(game, color::kBlack, 255);
  for (const GridPage& page : pages) {
    for (int k = 0; k < draw_dip_max; ++k) {
      const int entry = page.first + k;
      const int x = sx + page.offset + xwh * (k % columns);
      const int y = sy + yht * (k / columns);
      window_draw(game, x + 3, y + 3, wh, ht, window_style::kMessage, back_fill::kOnce, 0, 50, 0);
      // The neighbour page can start below 0 or run past the end; such cells stay empty and dim.
      if (entry < 0 || entry >= list_max || entry >= std::ssize(list)) {
        window_draw(game, x, y, wh, ht, window_style::kMessage, back_fill::kOnce, kGreyedOut, 100,
                    0);
        continue;
      }
      const bool cursor = !sliding && entry == now_sel;
      const bool lit = cursor && stop_sel == 0 && !plain_cursor;
      // A stop_sel of 2 gives the label the cursor's colour while the window stays without its
      // highlight.
      const bool yellow = cursor && (stop_sel == 0 || stop_sel == 2);
      // A copy, because the accessory row swaps in another item below.
      int item = list[entry];
      int rgb = kFullBrightness;
      if (draw_type == grid_draw::kItems) rgb = ItemBrightness(game, item);
      window_draw(game, x, y, wh, ht,
                  window_style::kMessage | (lit ? window_style::kHighlighted : 0), back_fill::kOnce,
                  rgb, 100, 0);
      const int key = keys_on && page.offset == slide ? sys_key_st + k : 0;
      if (key != 0) sys_key_req(game, key, x, y, wh, ht);
      if (!shows_items) continue;

      const bool greyed = rgb < kFullBrightness;
      paint::Font(game, paint::kUsualFontSize,
                  paint::LabelColour(color::kWhite, yellow, greyed && !yellow));
      const bool accessory_row = item == kEquippedAccessoryRow;
      // The row shows the icon of the item in nowSoubiIdx; its brightness was settled above from
      // the row's own number.
      if (accessory_row) item = app.nowSoubiIdx;
      window_draw(game, x + 14, y + 13, 58, 58, window_style::kPanel);
      paint::Picture(game, get_item_icon(item), x + 16, y + 15, 80, 100, rgb);
      if (accessory_row || item >= item::kFirstEventItem) {
        window_draw(game, x + 82, y + 28, 274, 28, window_style::kInset);
        const std::u16string_view name = accessory_row ? u"装備中の装飾品を外す"
                                         : entry < std::ssize(draw_str_tbl)
                                             ? std::u16string_view(draw_str_tbl[entry])
                                             : std::u16string_view();
        drawString_sub(game, name, x + 94, y + 32, text_style::kOutline);
        // Taking a piece off has no count to show.
        if (accessory_row) continue;
      } else {
        const auto& layout = LayoutData::Get().itemButton();
        drawString_sub(game, GetItemName(item), x + layout.name_win_x(), y + layout.name_win_y(),
                       text_style::kOutline);
      }
      DrawCountBadge(game, item, x + 59, y + 55, greyed);
    }
  }
  if (sliding) setClipPop(game);
}

bool zukan_list_kaihou_chk(gameSystem& game, std::span<const int16_t> list, int idx, int max) {
  const int end = std::min<int>(max, std::ssize(list));
  // The last row cannot be a named heading, as no monster row follows it.
  if (idx < 0 || idx >= end - 1) return false;
  bool any_monster = false;
  // Scans to the next heading, and undiscovered rows do not count: from the first row, -2, -1, 7,
  // -3 holds a monster, while -2, -1, -3 holds none.
  for (int row = idx + 1; row < end && !IsHeaderRow(list[row]); ++row)
    any_monster = any_monster || list[row] >= 0;
  if (!any_monster) return false;

  const int section = -list[idx] - 2;
  // A section without a gate of its own is open as soon as it has a monster.
  if (section < 0 || section >= std::ssize(GDAT::mon_zukan_kaihou_tbl)) return true;
  const auto& gate = GDAT::mon_zukan_kaihou_tbl[section];
  const auto& app = game.gameLibWork;
  switch (gate.kind) {
    case GDAT::section_gate::kVariable: return app.scr_hensu[gate.index] >= gate.minimum;
    case GDAT::section_gate::kFlag: return app.scr_flg[gate.index] >= gate.minimum;
    case GDAT::section_gate::kWorldPoint:
      // The points are packed as bits over several variables, and sint_bit_get is handed one more
      // than the gate's index.
      return sint_bit_get(app.scr_hensu, var::kWorldPoints, kWorldPointVariables, gate.index + 1) !=
             0;
    default: return true;
  }
}

}  // namespace cathedrion
