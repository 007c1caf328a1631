#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace cathedrion {

// A fixed number of integers, shared between all copies.
class SharedColumn {
 public:
  explicit SharedColumn(int size);

  int& operator[](int row) { return (*values_)[row]; }
  int operator[](int row) const { return (*values_)[row]; }
  int size() const { return static_cast<int>(values_->size()); }

 private:
  std::shared_ptr<std::vector<int>> values_;
};

// The rows of a list, three numbers each. Copies share the rows but keep their own `length`.
struct ListData {
  // Row kinds: which painter `scroll_list_draw` uses.
  static constexpr int MENU_CARD = 0;
  static constexpr int MENU_HIHOU = 1;
  static constexpr int MENU_QUEST = 2;
  static constexpr int MENU_ITEM = 3;
  static constexpr int MENU_ZUKAN = 4;
  static constexpr int MENU_DUNGEON = 5;
  static constexpr int MENU_OPTION = 6;
  static constexpr int MENU_HELP = 7;
  static constexpr int MENU_INFO = 8;
  static constexpr int MENU_WARP = 9;
  static constexpr int MENU_STICKER = 10;
  static constexpr int MENU_SHOP = 11;
  static constexpr int MENU_JISSEKI = 12;
  static constexpr int MENU_HIMITU = 13;
  static constexpr int MENU_DUNGEON_RESULT = 14;

  // What a list control answers. The last two are for the screens' own controls.
  static constexpr int RESULT_NONE = 0;
  static constexpr int RESULT_ON_CANCEL = 1;
  static constexpr int RESULT_ON_SELECT = 2;
  static constexpr int RESULT_ON_TAB = 3;
  static constexpr int RESULT_ON_SOFT = 4;
  static constexpr int RESULT_ON_SUB = 5;
  static constexpr int RESULT_FADE_END = 6;

  ListData() : ListData(0) {}
  // An empty list with room for `capacity` rows.
  explicit ListData(int capacity);

  // Appends a row. A full list drops it.
  void Add(int listID, int itemID, int num);

  SharedColumn have_item_list;     // each row's listID: the id of its subject
  SharedColumn shop_item_list;     // each row's itemID
  SharedColumn shop_buy_num_list;  // each row's num
  int length = 0;                  // rows in use
};

// The cursor, scroll position, drag state and geometry of a list. Lengths are in pixels.
struct ScrollData {
  ScrollData() = default;
  ScrollData(int idx, int btn_size, int margin, int X_MAX, int clip_size, int offset, int length,
             int ofs_y, int dragID);

  // The first cell of the first row that reaches into view.
  int GetStartIdx() const;

  int idx = 0;           // the cursor
  int pos = 0;           // how far the content is moved up
  int spd = 0;           // coasting speed per frame
  int tap_pos = 0;       // `pos` when the touch was anchored; -1 without a touch
  int tap_pos_bk = 0;    // where the finger was a frame ago
  int waitCount = 0;     // counts from 5 down, over and over, during a drag
  int btn_size = 0;      // height of a cell
  int margin = 1;        // pitch of the rows
  int list_size = 0;     // height of the content
  int clip_size = 0;     // height of the visible band
  int X_MAX = 1;         // cells in a row
  int ofs_y = 0;         // where the first row starts in the band
  int offset = 0;        // first index of the list, kept for the owner
  int length = 0;        // number of entries, kept for the owner
  bool keyFlag = false;  // the touch has not moved far, so it still counts as a tap
  int dragID = 0;        // soft key of the drag area, kept for the owner
};

// The tabs beside a list.
struct TabData {
  static constexpr int MODE_ICON = 0;      // an icon and a name picture for each tab
  static constexpr int MODE_CHARA = 1;     // a character id for each tab
  static constexpr int MODE_BTL_ICON = 2;  // as MODE_ICON, with the icon at full size

  TabData() = default;
  TabData(int mode, std::vector<int> tbl);

  std::vector<int> tbl;  // the entries, as `mode` says
  int mode = MODE_ICON;
  int length = 0;  // number of tabs
};

// The keys of a list screen. An offset is the first key's place among the free keys.
struct ListKeyData {
  int64_t LIST_KEY = 0;  // the rows
  int LIST_KEY_OFFSET = 0;
  int64_t TAB_KEY = 0;  // the tabs
  int TAB_KEY_OFFSET = 0;
  int64_t SOFT_KEY = 0;  // the screen's extra button
  int SOFT_KEY_OFFSET = 0;
  int64_t DRAG_KEY = 0;  // the drag area
};

}  // namespace cathedrion
