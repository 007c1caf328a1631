/*
 * Builds, sorts, controls and draws the card list, both for the encyclopedia and for the screens
 * that borrow it under another card_list_mode. The open list lives in the game object; in the
 * encyclopedia a row holds the card number in its first column and whether the card is owned in
 * its second. A change of tab or of the owned-only filter builds the theme's list anew and then
 * sorts it, while a change of order only sorts the rows in place. The mode decides whether the
 * sort, show and level buttons work and how a row's card is looked up.
 */
#include "menus/collections/cards.h"

#include <algorithm>
#include <vector>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/pile_viewers.h"
#include "battle/flow/battlers/character_queries.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/requests.h"
#include "economy/gacha/boxes.h"
#include "menus/driver.h"
#include "menus/menu_layers.h"
#include "pictures/collections.h"
#include "pictures/floor_map.h"
#include "pictures/home.h"
#include "pictures/labyrinth_header.h"
#include "pictures/labyrinth_services.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "ui/button_data.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

// With 70 cards to a theme, the five tabs cover card numbers 0 to 349.
constexpr int kListedThemes = 5;
constexpr int kCardsInTab = 70;
constexpr int kSortScreenButton = 130;
constexpr int kShowScreenButton = 132;

bool ShowsTopLevel(const gameSystem& game) {
  return game.card_list_mode == CardMenuData::LIST_MODE_LVMAX;
}

// True in both level modes, so switching the level keeps the encyclopedia's buttons and its way of
// reading rows.
bool IsCardEncyclopedia(const gameSystem& game) {
  return game.card_list_mode == CardMenuData::LIST_MODE_ZUKAN || ShowsTopLevel(game);
}

// The builder leaves the cards in number order, so the chosen order has to be applied again after
// it.
void RebuildCardTab(gameSystem& game) {
  set_card_collection_list(game, game.gameLibWork.selTab);
  SortCardList(game, game.listData, game.cardSortID);
}

void StepSortAndShow(gameSystem& game) {
  if (OnTap(game, CardMenuData::SORT_KEY, kSortScreenButton)) {
    OnSoundOK(game);
    // Steps through the orders and wraps around: 0, 1, 2, then 0 again.
    game.cardSortID = (game.cardSortID + 1) % card_sort::kCount;
    SortCardList(game, game.listData, game.cardSortID);
  } else if (OnTap(game, CardMenuData::SHOW_KEY, kShowScreenButton)) {
    OnSoundOK(game);
    game.cardShowFlag = !game.cardShowFlag;
    // The filter changes which rows exist, so sorting the present rows would not be enough.
    RebuildCardTab(game);
  }
}

// The first caption names the level that a press switches to, while the sort and show captions
// name the setting now in force.
void DrawCardListButtons(gameSystem& game) {
  const bool top = ShowsTopLevel(game);
  MenuSoftButtonDraw(game, top ? ptn::kToggleAllIcon : ptn::kBlacksmithIcon,
                     top ? ptn::kFirstLevelCaption : ptn::kTopLevelCaption, 0,
                     KEY_DIR_0 + CardMenuData::SOFT_KEY_OFFSET);
  MenuSoftButtonDraw(game, ptn::kSortIcon, GetCardSortText(game), 2,
                     KEY_DIR_0 + CardMenuData::SORT_KEY_OFFSET);
  MenuSoftButtonDraw(game, ptn::kShowIcon, GetCardShowText(game), 3,
                     KEY_DIR_0 + CardMenuData::SHOW_KEY_OFFSET);
}

std::u16string_view NoCardText(const GameLib& app) {
  if (app.btl_pha == BattleStep::kDeckViewer) return u"山札にカードがありません。";
  if (app.btl_pha == BattleStep::kGraveyardViewer) return u"墓地にカードがありません。";
  return u"入手したことのないカードです。";
}

void DrawCardDetail(gameSystem& game, int ofsY) {
  const auto& layout = LayoutData::Get().cardMenuData;
  const ListData& list = game.listData;
  const int row = game.scrollData.idx;
  // The range tests come first, so an empty list or a cursor outside it is answered before the row
  // is read. A zero in the second column, a card that is not owned, gets the same window.
  if (row < 0 || row >= list.length || list.shop_item_list[row] == 0)
    return empty_win_draw(game, layout.descriptionData, NoCardText(game.gameLibWork), 0, ofsY);
  // In a borrowed list the card is found through the mode, the list and the row together, and only
  // its description is drawn here, without the card itself.
  if (!IsCardEncyclopedia(game))
    return card_description_draw(game, GetCardData(game, game.card_list_mode, list, row), 0, ofsY);

  const CardData card = GetZukanCardData(game, list.have_item_list[row], ShowsTopLevel(game));
  CardDraw(game, card, {layout.card_pos.x, layout.card_pos.y + ofsY, false, 0}, 100,
           layout.card_scale, false, false);
  card_description_draw(game, card, 0, ofsY + layout.description_ofs_y);
}

}  // namespace

void menu_card_collection_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selPha = app.selTab = app.selPos = 0;
  game.cardSortID = card_sort::kByNumber;
  // The filter has to be cleared before the list is built, because the builder reads it.
  game.cardShowFlag = false;
  set_card_collection_list(game, 0);
  game.tabData = GetCardCollectionTabData(game);
  game.card_list_mode = CardMenuData::LIST_MODE_ZUKAN;
  add_menu(
      game, menu_card_collection_ctrl, [](gameSystem& shown) { menu_card_collection_draw(shown); },
      menu_card_collection_ctrl);
}

void set_card_collection_list(gameSystem& game, int tabID) {
  game.listData = CreateCardCollectionList(game, tabID);
  game.scrollData = CreateScrollData(0, game.listData, LayoutData::Get().cardMenuData.listData, 0);
  // The slot is shared by all themes, so it is emptied before the pictures of the new one are
  // loaded.
  image_delete(game, image_slot::kThemeCards);
  CardImageLoad(game, tabID);
}

ListData CreateCardCollectionList(gameSystem& game, int tabID) {
  ListData list(kCardsInTab);
  // Tab 2, for example, runs from card 140 up to and including card 209.
  for (int card = tabID * kCardsInTab; card < (tabID + 1) * kCardsInTab; ++card) {
    const bool owned = GetCardFlag(game, card);
    // With the filter off, cards not owned still get a row, marked by 0 in the second column. With
    // it on they are left out, so the list can end up empty.
    if (owned || !game.cardShowFlag) list.Add(card, owned, 0);
  }
  return list;
}

TabData GetCardCollectionTabData(gameSystem&) {
  std::vector<int> pictures;
  // Each theme adds two neighbouring entries, its icon and then its tab picture, so five themes
  // give ten.
  for (int theme = 0; theme < kListedThemes; ++theme)
    pictures.insert(pictures.end(), {ptn::kThemeIcon + theme, ptn::kThemeTab + theme});
  return {TabData::MODE_ICON, pictures};
}

TabData GetCharaTabData(gameSystem& game) {
  std::vector<int> members;
  for (int place = 0; place < player_num_get(game); ++place)
    members.push_back(GetCharaID(game, place));
  return {TabData::MODE_CHARA, members};
}

// Hindrances are tested first and sort last, whatever the support test would say of them. Support
// cards get 1 and the rest 0.
int GetCardTypeSortID(int skillID) {
  if (RowOf(skillID).kind == card_kind::kHindrance) return 2;
  return IsSupportTypeSkill(skillID) ? 1 : 0;
}

// Only the card numbers are sorted; the owned column is then read afresh for each card, so the
// rows must hold real card numbers. The sort is stable: going from the order by number to the one
// by kind leaves the cards of each kind in number order.
void SortCardList(gameSystem& game, ListData& listData, int sortID) {
  std::vector<int> cards;
  for (int row = 0; row < listData.length; ++row) cards.push_back(listData.have_item_list[row]);
  std::ranges::stable_sort(cards, {}, [&](int card) -> int {
    if (sortID == card_sort::kByKind) return GetCardTypeSortID(card);
    if (sortID == card_sort::kByCost) return GetZukanCardData(game, card, ShowsTopLevel(game)).cost;
    // An unknown order gives every card the key 0, and the stable sort then leaves the rows as
    // they were.
    return sortID == card_sort::kByNumber ? card : 0;
  });
  for (int row = 0; row < listData.length; ++row) {
    listData.have_item_list[row] = cards[row];
    listData.shop_item_list[row] = GetCardFlag(game, cards[row]);
  }
}

void menu_card_collection_ctrl(gameSystem& game) {
  switch (item_list_ctrl(game, game.listData, game.scrollData, game.gameLibWork.selTab,
                         game.tabData.length, CardMenuData::GetKeyData())) {
    case ListData::RESULT_NONE:
      // In a borrowed list the rows are not the encyclopedia's to rewrite.
      if (IsCardEncyclopedia(game)) StepSortAndShow(game);
      return;
    case ListData::RESULT_ON_CANCEL: OnSoundOK(game); return menu_card_collection_ret(game);
    case ListData::RESULT_ON_TAB: return RebuildCardTab(game);
    case ListData::RESULT_ON_SOFT:
      OnSoundOK(game);
      // In a borrowed list the press only makes its sound, and the mode set by the other screen
      // stays.
      if (IsCardEncyclopedia(game))
        game.card_list_mode =
            ShowsTopLevel(game) ? CardMenuData::LIST_MODE_ZUKAN : CardMenuData::LIST_MODE_LVMAX;
      return;
  }
}

// There are three ways out. The battle phase hands over to BtlDeckRet, the labyrinth starts a fade
// and leaves the menu on the stack here, and otherwise the screen deletes the theme's pictures and
// pops itself. The battle test comes first, so it wins when both conditions hold.
void menu_card_collection_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isBtlHousyuuGetPha) return BtlDeckRet(game);
  if (app.mnuFlg & layer::kLabyrinth) {
    // The fade time is set only when it stands at 0, so a second cancel during the fade does not
    // start it over.
    if (app.deckWindowFadeOutTime == 0) app.deckWindowFadeOutTime = kSubmenuFadeFrames;
    return;
  }
  // Leaving the encyclopedia's modes here keeps its buttons and its level choice from carrying
  // over to the next screen that uses the list.
  game.card_list_mode = CardMenuData::LIST_MODE_DECK;
  image_delete(game, image_slot::kThemeCards);
  kill_menu(game);
}

void menu_card_collection_draw(gameSystem& game) { menu_card_collection_draw(game, 0, true); }

// The offset moves the list, the tabs and the detail window; the header and the sort, show and
// level buttons take none.
void menu_card_collection_draw(gameSystem& game, int ofsY, bool isHeaderDraw) {
  const auto& layout = LayoutData::Get().cardMenuData.listData;
  const auto [x, y, width, height] = layout.main;
  back_mesh_draw(game, paint::kHalfDim);
  if (isHeaderDraw) MenuHeaderDraw(game, u"カード図鑑", ptn::kGainedCardIcon);
  scroll_list_draw(game, ListData::MENU_CARD, game.card_list_mode, game.listData, game.scrollData,
                   layout, KEY_DIR_0 + CardMenuData::LIST_KEY_OFFSET,
                   KEY_DIR_0 + CardMenuData::DRAG_KEY_OFFSET, 0, ofsY);
  // The message is centred in the list's own area. The tabs are still drawn below, so another
  // theme can be chosen from an empty one.
  if (game.listData.length == 0) {
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    paint::TextCentred(game, u"表示できるカードがありません", x + width / 2,
                       paint::TextTop(game, y + ofsY + height / 2));
  }
  menu_tab_draw(game, game.tabData, game.gameLibWork.selTab, KEY_DIR_20, x,
                y + layout.tab_y + ofsY);
  if (IsCardEncyclopedia(game)) DrawCardListButtons(game);
  DrawCardDetail(game, ofsY);
}

// An order other than kind or cost is captioned as the order by number.
int GetCardSortText(gameSystem& game) {
  if (game.cardSortID == card_sort::kByKind) return ptn::kByKindCaption;
  return game.cardSortID == card_sort::kByCost ? ptn::kByCostCaption : ptn::kByNumberCaption;
}

int GetCardShowText(gameSystem& game) {
  return game.cardShowFlag ? ptn::kOwnedCaption : ptn::kAllCaption;
}

}  // namespace cathedrion
