#pragma once

#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The keys of every card and relic list.
struct CardMenuData {
  static constexpr int64_t LIST_KEY = _KEY_DIR_20 - _KEY_DIR_0;
  static constexpr int LIST_KEY_OFFSET = 0;
  static constexpr int64_t TAB_KEY = _KEY_DIR_25 - _KEY_DIR_20;
  static constexpr int TAB_KEY_OFFSET = 20;
  static constexpr int DRAG_KEY_OFFSET = 25;
  static constexpr int64_t DRAG_KEY = KeyBit(KEY_DIR_0 + DRAG_KEY_OFFSET);
  static constexpr int SOFT_KEY_OFFSET = 26;
  static constexpr int64_t SOFT_KEY = KeyBit(KEY_DIR_0 + SOFT_KEY_OFFSET);
  static constexpr int SORT_KEY_OFFSET = 27;
  static constexpr int64_t SORT_KEY = KeyBit(KEY_DIR_0 + SORT_KEY_OFFSET);
  static constexpr int SHOW_KEY_OFFSET = 28;
  static constexpr int64_t SHOW_KEY = KeyBit(KEY_DIR_0 + SHOW_KEY_OFFSET);

  // The modes of the card list, `card_list_mode`: the encyclopedia shows the cards at their first
  // (ZUKAN) or highest (LVMAX) level; the other screens that borrow the list set the rest.
  static constexpr int LIST_MODE_DECK = 0, LIST_MODE_SELECT = 1, LIST_MODE_ZUKAN = 2,
                       LIST_MODE_LVMAX = 3, LIST_MODE_BOCHI = 4, LIST_MODE_D_DECK = 5,
                       LIST_MODE_GATYA_BOX = 6;

  static constexpr ListKeyData GetKeyData() {
    return {LIST_KEY, LIST_KEY_OFFSET, TAB_KEY, TAB_KEY_OFFSET,
            SOFT_KEY, SOFT_KEY_OFFSET, DRAG_KEY};
  }
};

// The control step of every card list.
void menu_card_collection_ctrl(gameSystem& game);

// Draws the open card list, `ofsY` below its place.
void menu_card_collection_draw(gameSystem& game, int ofsY, bool isHeaderDraw);

// Makes a theme's cards the open list.
void set_card_collection_list(gameSystem& game, int tabID);

// The tabs of the themes.
TabData GetCardCollectionTabData(gameSystem& game);

namespace card_sort {
constexpr int kByNumber = 0;
constexpr int kByKind = 1;
constexpr int kByCost = 2;
constexpr int kCount = 3;
}  // namespace card_sort

// Opens the card encyclopedia.
void menu_card_collection_init(gameSystem& game);
// Draws it in its place, with its header.
void menu_card_collection_draw(gameSystem& game);
// Leaves the open card list, whoever opened it.
void menu_card_collection_ret(gameSystem& game);
// The cards of a theme, each with whether it is owned.
ListData CreateCardCollectionList(gameSystem& game, int tabID);
// Sorts a list in a `card_sort::` order; equal cards keep theirs.
void SortCardList(gameSystem& game, ListData& listData, int sortID);
// A card's place in the order by kind.
int GetCardTypeSortID(int skillID);
// The captions of the sort and show buttons.
int GetCardSortText(gameSystem& game);
int GetCardShowText(gameSystem& game);
// One tab for each party member.
TabData GetCharaTabData(gameSystem& game);

}  // namespace cathedrion
