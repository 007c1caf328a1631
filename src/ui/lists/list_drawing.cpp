#include "ui/lists/list_drawing.h"

#include <algorithm>
#include <array>

#include "battle/flow/battlers/items.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "economy/item_shop.h"
#include "menus/items/item_list.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/buttons.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_data.h"
#include "ui/lists/row_painters.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// By row kind. The help screen paints its own rows.
constexpr std::array<RowPainter*, 15> kRowPainters = {
    card_list_button_draw,          hihou_list_button_draw,
    quest_list_button_draw,         item_list_button_draw,
    zukan_list_button_draw,         dungeon_list_button_draw,
    option_list_button_draw,        nullptr,
    info_list_button_draw,          warp_list_button_draw,
    sticker_list_button_draw,       shop_jyokyo_card_list_button_draw,
    jisseki_list_button_draw,       himitu_list_button_draw,
    dungeon_result_list_button_draw};

constexpr int kEquipmentRow = 9999;  // in `have_item_list`: the item is in `shop_item_list`
constexpr int kNameRowIcon = 792;    // lies in no sheet, so those rows have no icon

// The two ends and the stretched middle of a track or a thumb.
struct BarPictures {
  int start;
  int middle;
  int end;
};

void DrawBarPart(gameSystem& game, const BarPictures& pictures, bool vertical, Pos2Int origin,
                 int from, int length) {
  const auto extent = [&](int picture) {
    return vertical ? get_ptn_height(game, picture) : get_ptn_width(game, picture);
  };
  const auto draw = [&](int picture, int along, int scale) {
    if (vertical) {
      paint::Stretched(game, picture, origin.x, origin.y + along, 100, scale);
    } else {
      paint::Stretched(game, picture, origin.x + along, origin.y, scale, 100);
    }
  };
  // A part shorter than its two ends gets a negative middle, which reaches back over the ends: the
  // middle is plain along the bar, so it only squares off where they overlap.
  const int between = length - extent(pictures.start) - extent(pictures.end);
  draw(pictures.start, from, 100);
  draw(pictures.middle, from + extent(pictures.start),
       SafeDiv(between * 100, extent(pictures.middle)));
  draw(pictures.end, from + length - extent(pictures.end), 100);
}

// The pixels that `part` of `whole` takes on a bar.
int BarShare(int part, int whole, int length) {
  return static_cast<int>(static_cast<float>(part) / whole * length);
}

void DrawScrollBar(gameSystem& game, const BarPictures& track, const BarPictures& thumb,
                   bool vertical, Pos2Int origin, int length, int pos, int size, int max) {
  DrawBarPart(game, track, vertical, origin, 0, length);
  if (max <= 0) return DrawBarPart(game, thumb, vertical, origin, 0, length);
  DrawBarPart(game, thumb, vertical, origin, BarShare(pos, max, length),
              std::min(BarShare(size, max, length), length));
}

void RegisterArrowKey(gameSystem& game, int key, int x, int y, int scale) {
  sys_key_req(game, key, x, y, get_ptn_width(game, ptn::kPageArrow, scale),
              get_ptn_height(game, ptn::kPageArrow, scale));
}

void DrawPageArrows(gameSystem& game, int left, int right, int y, int shown) {
  if (!IsScroll(game) && game.gameLibWork.have_item_list_max > shown)
    menu_allow_draw(game, left, right, y);
}

void DrawOwnedItemRow(gameSystem& game, int idx, ButtonData cell) {
  const auto& app = game.gameLibWork;
  const bool is_equipment = app.have_item_list[idx] == kEquipmentRow;
  const int item = is_equipment ? app.shop_item_list[idx] : app.have_item_list[idx];
  if (!app.battle_flg) {
    cell.rgb = GetItemRGB(game, item);
  } else if (!IsBtlItemUseOK(game, item)) {
    cell.rgb = kGreyedOut;
  }
  item_button_draw(game, item, cell, is_equipment);
}

void DrawShopRow(gameSystem& game, int mode, int idx, ButtonData cell) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().itemButton();
  const int item = app.shop_item_list[idx];
  const int price = app.shop_price_list[idx];
  const int count = app.shop_buy_num_list[idx];
  switch (mode) {
    case shop_row::kOwnedItem: DrawOwnedItemRow(game, idx, cell); break;
    case shop_row::kGoods:
    case shop_row::kWeapon: cell.rgb = GetShopItemColor(game, idx); [[fallthrough]];
    case shop_row::kGoodsNeverGreyed:
      shop_button_draw(game, item, price, count, GetItemHaveNum(game, item, false), cell,
                       mode == shop_row::kWeapon);
      break;
    case shop_row::kPriceAndCount:
      cell.rgb = GetShopItemColor(game, idx);
      gold_win_draw(game, price, cell.win_x + 225, cell.win_y + 28, cell.rgb);
      shop_num_win_draw(game, count, cell.win_x + 330, cell.win_y + 28, cell.rgb);
      break;
    case shop_row::kPriceAndMark:
      gold_win_draw(game, price, cell.win_x + 225, cell.win_y + 28, kFullBrightness);
      item_sel_draw(game, count != 0, cell.win_x + layout.sel_x(), cell.win_y + layout.sel_y(),
                    kFullBrightness);
      break;
    case shop_row::kNameOnly:
      item_button_draw(game, kNameRowIcon, GetItemName(item), -1, cell, false);
      break;
    case shop_row::kItemAndCount:
      item_button_draw(game, get_item_icon(item), GetItemName(item), count, cell, false);
      break;
    default: break;
  }
}

}  // namespace

void scroll_list_draw(gameSystem& game, int menuID, int mode, const ListData& listData,
                      const ScrollData& scrollData, const ScrollLayoutData& layout, int keyID,
                      int dragID, int ofs_x, int ofs_y) {
  const int left = layout.main_x() + ofs_x;
  const int top = layout.main_y() + ofs_y;
  const RectInt band{left + layout.clip_x(), top + layout.clip_y(),
                     layout.main_w() + layout.clip_w(),
                     layout.main_h() + layout.clip_h() - layout.clip_y()};
  const int bottom = band.y + band.height;
  RowPainter* const painter =
      menuID >= 0 && menuID < std::ssize(kRowPainters) ? kRowPainters[menuID] : nullptr;
  paint::Window(game, left, top, layout.main_w(), layout.main_h(), window_style::kGeneral);

  setClipPush(game);
  setClip(game, band.x, band.y, band.width, band.height);
  for (int i = 0; painter && i < layout.DISP_MAX; ++i) {
    const int idx = scrollData.GetStartIdx() + i;
    const int y = band.y + layout.btn_y() + idx / layout.X_MAX * layout.margin_y() - scrollData.pos;
    if (y >= bottom) break;
    const int x = left + layout.btn_x() + idx % layout.X_MAX * layout.margin_x();
    const int key = keyID == kNoListKey ? 0 : keyID + i;
    painter(game, mode, listData, scrollData, idx,
            ButtonData(x, y, idx == scrollData.idx, key, kFullBrightness, band.y, bottom));
  }
  setClipPop(game);

  if (dragID != kNoListKey && scrollData.keyFlag)
    sys_key_req(game, dragID, band.x, band.y, band.width, band.height);
  if (menuID == ListData::MENU_INFO) return;
  DrawScrollListBar(game, left + layout.bar_x(), top + layout.bar_y(), layout.bar_h(),
                    scrollData.pos, scrollData.clip_size, scrollData.list_size);
}

void scroll_list_draw(gameSystem& game, int mode, int list_x, int list_y, int list_w, int list_h,
                      bool activeFlag, int keyID, bool DIALOG) {
  auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().itemButton();
  const int rows = GetScrollDispMax(game);
  const int x = list_x + layout.win_x();
  app.itemIdxSta =
      std::max(game.scroll_offset + SafeDiv(game.scroll_pos_y, game.scroll_btn_margin_y), 0);

  setClipPush(game);
  setClip(game, list_x, list_y, list_w, list_h);
  for (int i = 0; i < rows; ++i) {
    const int idx = app.itemIdxSta + i;
    const int y = list_y + layout.win_y() + (idx - game.scroll_offset) * game.scroll_btn_margin_y -
                  game.scroll_pos_y;
    if (y > list_y + list_h) break;
    if (IsListOver(game, idx) || idx >= game.scroll_offset + game.scroll_length) {
      window_draw(game, x, y, layout.win_w(), game.scroll_btn_h, window_style::kKeyCap, kGreyedOut);
      continue;
    }
    const int key = game.scroll_key && keyID != kNoListKey ? keyID + i : 0;
    DrawShopRow(game, mode, idx,
                ButtonData(x, y, activeFlag && idx == app.itemIdx, key, kFullBrightness, list_y,
                           list_y + list_h));
  }
  setClipPop(game);

  if (!DIALOG)
    drag_area_set(game, 0, list_x, list_y, list_w, list_h, 0, 0, rows, 1, list_w, list_h, 0, 0);
  DrawScrollListBar(game, 478, 84, 422, game.scroll_pos_y, game.scroll_clip_size,
                    game.scroll_list_size);
}

void MenuScrollbarDraw(gameSystem& game, int x, int y, int height, int listMax, int dispMax,
                       int startCur) {
  const BarPictures thumb{ptn::kThumbTop, ptn::kThumbMiddle, ptn::kThumbBottom};
  DrawBarPart(game, {ptn::kTrackTop, ptn::kTrackMiddle, ptn::kTrackBottom}, true, {x, y}, 0,
              height);
  if (dispMax >= listMax) return DrawBarPart(game, thumb, true, {x, y}, 0, height);
  const float row = static_cast<float>(height) / listMax;
  DrawBarPart(game, thumb, true, {x, y}, static_cast<int>(row * startCur),
              static_cast<int>(row * dispMax));
}

void DrawScrollListBar(gameSystem& game, int x, int y, int h, int pos, int size, int max) {
  DrawScrollBar(game, {ptn::kTrackTop, ptn::kTrackMiddle, ptn::kTrackBottom},
                {ptn::kThumbTop, ptn::kThumbMiddle, ptn::kThumbBottom}, true, {x, y}, h, pos, size,
                max);
}

void DrawScrollListBarH(gameSystem& game, int x, int y, int w, int pos, int size, int max) {
  DrawScrollBar(game, {ptn::kTrackLeft, ptn::kTrackCentre, ptn::kTrackRight},
                {ptn::kThumbLeft, ptn::kThumbCentre, ptn::kThumbRight}, false, {x, y}, w, pos, size,
                max);
}

void menu_arrow_draw(gameSystem& game, const ScrollData& data, int main_x, int main_y, int main_w,
                     int main_h, int ofs_x, int icon_scale, bool keyFlag) {
  if (data.list_size < data.clip_size) return;
  const int reach = ofs_x + static_cast<int>(BezieCursorMoveGet(game, 8));
  const int middle = main_x + main_w / 2;
  const int y = main_y + main_h / 2 - get_ptn_height(game, ptn::kPageArrow, icon_scale) / 2;
  if (data.pos > 0) {
    const int x = middle - get_ptn_width(game, ptn::kPageArrow, icon_scale) - reach;
    paint::Picture(game, ptn::kPageArrow, x, y, icon_scale);
    if (keyFlag) RegisterArrowKey(game, KEY_DIR_SC_UP, x, y, icon_scale);
  }
  if (data.pos < data.list_size - data.clip_size) {
    paint::MirroredPicture(game, ptn::kPageArrow, middle + reach, y, icon_scale);
    if (keyFlag) RegisterArrowKey(game, KEY_DIR_SC_DN, middle + reach, y, icon_scale);
  }
}

void menu_arrow_draw(gameSystem& game, int center_x, int center_y, int ofs_x, int scale,
                     int LEFT_KEY_OFFSET, int RIGHT_KEY_OFFSET, int rgb) {
  const int left = center_x - get_ptn_width(game, ptn::kPageArrow, scale) - ofs_x;
  const int right = center_x + ofs_x;
  const int y = center_y - get_ptn_height(game, ptn::kPageArrow, scale) / 2;
  paint::Picture(game, ptn::kPageArrow, left, y, scale, rgb);
  paint::MirroredPicture(game, ptn::kPageArrow, right, y, scale, rgb);
  RegisterArrowKey(game, LEFT_KEY_OFFSET, left, y, scale);
  RegisterArrowKey(game, RIGHT_KEY_OFFSET, right, y, scale);
}

void arrow_draw(gameSystem& game, int main_x, int main_y, int /*main_w*/, int /*main_h*/,
                int DISP_MAX) {
  DrawPageArrows(game, main_x + 6, main_x + 838,
                 main_y - get_ptn_height(game, ptn::kPageArrow) / 2 + 250, DISP_MAX);
}

void arrow_draw(gameSystem& game, int arrow_y, int DISP_MAX) {
  const int middle = paint::kMiddleX - get_ptn_width(game, ptn::kPageArrow) / 2;
  const int reach = LayoutData::Get().arrow_x();
  DrawPageArrows(game, middle - reach, middle + reach, arrow_y, DISP_MAX);
}

void arrow_draw(gameSystem& game, int DISP_MAX) {
  arrow_draw(game, LayoutData::Get().arrow_y(), DISP_MAX);
}

void page_slot_draw(gameSystem&, int, int, int) {}

}  // namespace cathedrion
