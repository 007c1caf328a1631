#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The tabs and keys of the quest screen.
struct QuestMenuData {
  static constexpr int TAB_MAIN = 0, TAB_SUB = 1, TAB_OFFER = 2, TAB_MAX = 3;
  static constexpr int LIST_MODE_QUEST = 0, LIST_MODE_EVENT = 1;
  static constexpr int64_t LIST_KEY = _KEY_DIR_10 - _KEY_DIR_0, TAB_KEY = _KEY_DIR_13 - _KEY_DIR_10,
                           SOFT_KEY = _KEY_DIR_20, DRAG_KEY = _KEY_DIR_24;
  static constexpr int LIST_KEY_OFFSET = 0, TAB_KEY_OFFSET = 10, SOFT_KEY_OFFSET = 20,
                       DRAG_KEY_OFFSET = 24;

  static constexpr ListKeyData GetKeyData() {
    return {LIST_KEY, LIST_KEY_OFFSET, TAB_KEY, TAB_KEY_OFFSET,
            SOFT_KEY, SOFT_KEY_OFFSET, DRAG_KEY};
  }
};

// The quest screen, on the menu stack.
void menu_quest_init(gameSystem& game);
void menu_quest_ctrl(gameSystem& game);
void menu_quest_draw(gameSystem& game);
void menu_quest_ret(gameSystem& game);

// The known quests of a tab, and their installation as the shared list.
ListData GetQuestListData(gameSystem& game, int tabID);
void menu_set_quest_list(gameSystem& game, int tabID);

// The first row of that list whose quest is not cleared, else 0.
int GetNowQuestIndex(gameSystem& game);

// The tabs, and the title and icon of one.
TabData GetQuestTabData();
std::u16string_view GetQuestTitle(int tabID);
int GetQuestTitleIcon(int tabID);

// The icon of every quest, and the star that shows how far one has got.
int GetQuestIcon();
int GetQuestClearIcon(gameSystem& game, int questID);

// The window that describes a side quest.
void sub_quest_description_draw(gameSystem& game, int questID, int ofs_x, int ofs_y);

// One quest as a row of the shared item list, and the row's text.
void quest_list_draw(gameSystem& game, int quest_no);
std::u16string GetQuestButtonText(gameSystem& game, int row);

// The notebook: three buttons that lead to the quest screen.
void menu_memo_init(gameSystem& game);
void menu_memo_ctrl(gameSystem& game);
void menu_memo_draw(gameSystem& game);
void menu_memo_ret(gameSystem& game);

// Quest rows show no count, no alert and no further data.
constexpr std::u16string_view GetQuestCountText() { return {}; }
constexpr bool IsSelectIconBikkuriDraw() { return false; }
inline void quest_data_draw() {}

}  // namespace cathedrion
