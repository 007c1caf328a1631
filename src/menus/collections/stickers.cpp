/*
 * Runs two collection screens, one listing the stickers owned and one showing six crystals or the
 * staff that takes their place. Each opener resets the selection and pushes its control and draw
 * functions on the menu stack; after that the two halves meet only through shared state in the
 * game object. The sticker screen keeps its entries in the open list and leaves browsing to the
 * common collection code. The crystal screen keeps the chosen crystal in `selPos`, which taps and
 * cursor keys change and the drawing reads.
 */
#include "menus/collections/stickers.h"

#include <array>
#include <utility>
#include "data/economy_texts.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "economy/gacha/screens.h"
#include "economy/inventory.h"
#include "menus/collections/browsing.h"
#include "menus/collections/event_items.h"
#include "menus/collections/hub.h"
#include "menus/items/descriptions.h"
#include "pictures/crystals.h"
#include "pictures/cursors.h"
#include "platform/input/soft_keys.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kEffectStickers = 25;  // each sticker after them strengthens one card
constexpr int kCrystalSheet = 6;
// The place of each crystal in the cursor's grid, and the crystal of each place.
constexpr std::array kCrystalGrid = {0, 1, 2, 3, 5, 4};
constexpr int kCrystalsInGrid = kCrystalGrid.size();

bool HoldsItem(gameSystem& game, int id) { return item_get(game, id, false) > 0; }

// Stores the choice first and compares it with the old value, so choosing the same crystal again
// makes no sound.
void SelectCrystal(gameSystem& game, int crystal) {
  if (std::exchange(game.gameLibWork.selPos, crystal) != crystal) OnSoundCur(game);
}

void DescribeCrystalItem(gameSystem& game, int id) {
  if (HoldsItem(game, id))
    return item_description_draw(game, {id, get_item_icon(id), GetItemName(id), -1}, 0, 0);
  empty_win_draw(game, LayoutData::Get().m_itemMenuData.descriptionData, u"まだ入手していません。");
}

// The picture needs the item, but the touch area and the cursor do not, so an empty socket can
// still be chosen.
void DrawCrystalSocket(gameSystem& game, int crystal) {
  const auto& layout = LayoutData::Get().satanMenuData;
  const int picture = ptn::kCrystal + crystal;
  const int x = layout.base_pos.x + layout.GetStoneX(crystal);
  const int y = layout.base_pos.y + layout.GetStoneY(crystal);
  const int width = get_ptn_width(game, picture);
  if (HoldsItem(game, kFirstCrystalItem + crystal)) paint::Picture(game, picture, x, y);
  sys_key_req(game, KEY_DIR_0 + crystal, x, y, width, get_ptn_height(game, picture));
  if (crystal == game.gameLibWork.selPos)
    paint::PictureCentred(game, ptn::kCursor, x + width / 2,
                          y + static_cast<int>(BezieCursorMoveGet(game, 4)) - layout.arrow_pos.y);
}

}  // namespace

// Ids below 25 index the name table. Later ones are numbered from 1, so sticker 25 becomes number
// 1 and stands for card 0.
std::u16string GetStickerName(gameSystem&, int stickerID) {
  if (stickerID < 0) return {};
  if (stickerID < kEffectStickers) return std::u16string(GDAT::stickerName[stickerID]);
  return u"Ｎｏ." + get_str_large_num(stickerID - kEffectStickers + 1, 3) + u"カード強化＋１";
}

// A negative id gives a single empty line; other ids give three lines, the last one blank for a
// card sticker.
std::vector<std::u16string> GetStickerDescription(gameSystem& game, int stickerID) {
  if (stickerID < 0) return {u""};
  if (stickerID >= kEffectStickers)
    return {u"『" + GetSkillName(stickerID - kEffectStickers) + u"』を", u"初期から１段階強化。",
            u""};
  std::vector<std::u16string> lines;
  // The table is flat with three lines to a sticker, so sticker 2 reads entries 6, 7 and 8.
  for (int line = 0; line < 3; ++line)
    lines.push_back(get_pname_chg(game, GDAT::stickerSetumei[3 * stickerID + line]));
  return lines;
}

// A sticker's id is also its item id, and the ids below the first event item are the stickers.
// Those with a count of zero are left out, so a row's position in the list is not its id.
ListData GetStickerListData(gameSystem& game) {
  ListData list(item::kFirstEventItem);
  for (int id = 0; id < item::kFirstEventItem; ++id) {
    if (HoldsItem(game, id)) list.Add(id, item_get(game, id, false), 0);
  }
  return list;
}

void set_sticker_list(gameSystem& game) { OpenCollectionList(game, GetStickerListData(game)); }

void menu_sticker_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The selection is shared with other screens, so it goes back to zero before the list is opened.
  app.selGrp = app.selPos = app.selTab = 0;
  set_sticker_list(game);
  add_menu(game, menu_sticker_ctrl, menu_sticker_draw, menu_sticker_ctrl);
}

void menu_sticker_ctrl(gameSystem& game) { BrowseCollectionList(game); }

void menu_sticker_ret(gameSystem& game) { kill_menu(game); }

void menu_sticker_draw(gameSystem& game) {
  DrawCollectionHeader(game, CollectionMenuData::POS_STICKER);
  // This test must stay ahead of the lookup below, which reads the entry at the scroll index and
  // needs a list that has one.
  if (game.listData.length == 0) {
    constexpr std::u16string_view kNothing = u"表示できるステッカーがありません。";
    const auto& layout = LayoutData::Get().m_questMenuLayoutData;
    empty_win_draw(game, layout.listData, kNothing);
    return empty_win_draw(game, layout.descriptionData, kNothing);
  }
  DrawCollectionList(game, ListData::MENU_STICKER, 0);
  sticker_description_draw(game, GetStickerData(game, game.listData, game.scrollData.idx), 0, 0);
}

void menu_satan_init(gameSystem& game) {
  // The sheet loaded here is held until `menu_satan_ret` deletes its image slot, so every way out
  // of this screen must go through that function.
  LoadSystemSheet(game, kCrystalSheet);
  game.gameLibWork.selPos = 0;
  // The control function fills two of the three handler places, so it has to look for the cancel
  // key itself.
  add_menu(game, menu_satan_ctrl, menu_satan_draw, menu_satan_ctrl);
}

void menu_satan_ctrl(gameSystem& game) {
  if (int tapped = -1; get_tap_key(game, _KEY_DIR_6 - _KEY_DIR_0, 0, tapped))
    SelectCrystal(game, tapped);
  if (OnCancel(game)) {
    OnSoundOK(game);
    return menu_satan_ret(game);
  }
  // With the staff owned there is no grid to move in, so the cursor keys are skipped; cancel is
  // handled above and still works.
  if (HoldsItem(game, kStaffItem)) return;
  // The table swaps 4 and 5 and is its own inverse, so it turns a crystal into a place and a place
  // back into a crystal. Crystal 4 stands in place 5; if the place stays 5, the result is crystal
  // 4 again and no sound plays.
  SelectCrystal(game, kCrystalGrid[GetCursorMove(game, kCrystalGrid[game.gameLibWork.selPos], 3, 2,
                                                 kCrystalsInGrid)]);
}

void menu_satan_ret(gameSystem& game) {
  image_delete(game, image_slot::kSystem6);
  kill_menu(game);
}

void menu_satan_draw(gameSystem& game) {
  const auto& layout = LayoutData::Get().satanMenuData;
  DrawCollectionHeader(game, CollectionMenuData::POS_SATAN);
  // The staff replaces the whole socket view, and since no socket is drawn, no touch area for one
  // is requested.
  if (HoldsItem(game, kStaffItem)) {
    paint::Picture(game, ptn::kStaff, layout.staff_pos.x, layout.staff_pos.y);
    return DescribeCrystalItem(game, kStaffItem);
  }
  paint::Picture(game, ptn::kCrystalBase, layout.base_pos.x, layout.base_pos.y);
  for (int crystal = 0; crystal < kCrystalsInGrid; ++crystal) DrawCrystalSocket(game, crystal);
  // Crystal items are consecutive from 453, so `selPos` 4 describes item 457. `selPos` has to stay
  // within 0 to 5, as 6 would already be the staff.
  DescribeCrystalItem(game, kFirstCrystalItem + game.gameLibWork.selPos);
}

}  // namespace cathedrion
