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
  static constexpr int64_t DRAG_KEY = _KEY_DIR_25;
  static constexpr int64_t SOFT_KEY = _KEY_DIR_26;
  static constexpr int SOFT_KEY_OFFSET = 26;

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

}  // namespace cathedrion
