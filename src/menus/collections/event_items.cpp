/*
 * Lists the event items held and shows the description of the one under the cursor. Opening counts
 * the items into the shared open list, and the frame step and the drawing then work from that
 * copy, so a count that changes meanwhile does not show until the list is set again. A row carries
 * the full item id in its first column and the amount in its second, and the name, icon and texts
 * are looked up from the id.
 */
#include "menus/collections/event_items.h"

#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "menus/collections/browsing.h"
#include "menus/collections/hub.h"
#include "menus/items/descriptions.h"
#include "pictures/collections.h"
#include "pictures/home.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The press offset answered by the frame is added on both axes, so the icon and the name move with
// a pressed button. With win_y 100, a height of 40 and an offset of 2, both are centred on 122.
int DrawIconRow(gameSystem& game, int icon, std::u16string_view name, int font_size,
                const ButtonData& button) {
  const auto& layout = LayoutData::Get().m_itemMenuData.buttonData;
  const int press =
      button_draw(game, layout.win.w, layout.win.h, window_style::kKeyCap, button, color::kWhite);
  const int x = button.win_x + press;
  const int middle = button.win_y + press + layout.win.h / 2;
  paint::Icon(game, icon, x + layout.icon_win.x, middle, layout.m_icon_scale, button.rgb);
  paint::FontSize(game, font_size);
  paint::TextLeft(game, name, x + layout.name_pos.x, paint::TextTop(game, middle));
  return press;
}

}  // namespace

void menu_event_item_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selPha = app.selTab = 0;
  set_event_item_list(game);
  game.tabData = GetEventItemTabData();
  add_menu(game, menu_event_item_ctrl, menu_event_item_draw, menu_event_item_ctrl);
}

ListData GetEventItemList(gameSystem& game) {
  // The capacity covers the whole id range, enough for one of each item.
  ListData list(item::kTickets - item::kFirstEventItem);
  for (int id = item::kFirstEventItem; id < item::kTickets; ++id) {
    // The count is asked for by the distance from the first event item, while the row stores the
    // full id. Items with a count of 0 are skipped, so the list can be empty.
    if (const int count = item_get(game, id - item::kFirstEventItem, true); count > 0)
      list.Add(id, count, 0);
  }
  return list;
}

void set_event_item_list(gameSystem& game) {
  OpenCollectionList(game, GetEventItemList(game), LayoutData::Get().m_itemMenuData.listData);
}

TabData GetEventItemTabData() {
  return {TabData::MODE_ICON, {ptn::kEventBookIcon, ptn::kScenarioTab}};
}

// An amount below 1 hides the name but keeps the icon. GetEventItemList makes no such row, so this
// applies only to a list built in another way. The index is not checked here.
ItemData GetEventItemData(gameSystem&, const ListData& listData, int idx) {
  const int id = listData.have_item_list[idx];
  const int amount = listData.shop_item_list[idx];
  return {id, get_item_icon(id), amount < 1 ? u"？？？？？" : GetItemName(id), amount};
}

void menu_event_item_ctrl(gameSystem& game) { BrowseCollectionList(game); }

void menu_event_item_ret(gameSystem& game) { kill_menu(game); }

void menu_event_item_draw(gameSystem& game) {
  const LayoutData& layout = LayoutData::Get();
  DrawCollectionHeader(game, CollectionMenuData::POS_ITEM);
  // Returning here keeps the row lookup further down from indexing an empty list.
  if (game.listData.length == 0) {
    constexpr std::u16string_view kNothing = u"表示できるアイテムがありません。";
    empty_win_draw(game, layout.m_itemMenuData.listData, kNothing);
    return empty_win_draw(game, layout.hihouMenuData.descriptionData, kNothing);
  }
  DrawCollectionList(game, ListData::MENU_ITEM, 1, layout.m_itemMenuData.listData);
  const ItemData row = GetEventItemData(game, game.listData, game.scrollData.idx);
  if (row.amount > 0) return item_description_draw(game, row, 0, 0);
  empty_win_draw(game, layout.hihouMenuData.descriptionData, u"");
}

// This row's name is set in size 20, while the overload that takes an icon and a name uses the
// usual size.
int item_button_draw(gameSystem& game, const ItemData& data, const ButtonData& btnData) {
  return DrawIconRow(game, data.iconID, data.name, 20, btnData);
}

int item_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                     const ButtonData& btnData) {
  return DrawIconRow(game, iconID, name, paint::kUsualFontSize, btnData);
}

// The offsets shift the window with all its contents, since every position inside is measured from
// its corner. The second divider separates the description from the flavour text at a fixed
// height, so a long description does not push it down.
void item_description_draw(gameSystem& game, const ItemData& data, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().hihouMenuData.descriptionData;
  const int x = layout.main.x + ofs_x;
  const int y = layout.main.y + ofs_y;
  const int middle = x + layout.main.w / 2;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, data.name, middle, y + layout.name_y);
  paint::Divider(game, middle, y + layout.line.y, layout.line.w);
  paint::Lines(game, GetItemDescription(game, data.itemID), x + layout.str_pos.x,
               y + layout.str_pos.y, layout.str_margin_y);
  paint::Divider(game, middle, y + layout.line_y2, layout.line.w);
  paint::Lines(game, GetItemFlavorText(game, data.itemID), x + layout.str_pos.x, y + layout.str_y2,
               layout.str_margin_y);
}

}  // namespace cathedrion
