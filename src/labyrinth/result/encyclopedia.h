#pragma once

#include <cstdint>

#include "platform/input/key_ids.h"
#include "ui/button_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The steps and keys of the labyrinth encyclopedia.
struct DungeonZukanMenuData {
  static constexpr int PHASE_LIST = 0;
  static constexpr int PHASE_THEME = 1;  // a labyrinth's karma, with the focus on the themes
  static constexpr int PHASE_KARMA = 2;  // or on the grid
  static constexpr int PHASE_OK = 3;     // or under a message

  static constexpr int LIST_KEY_OFFSET = 0;
  static constexpr int64_t LIST_KEY = _KEY_DIR_11 - _KEY_DIR_0;
  static constexpr int PACK_KEY_OFFSET = 10;  // the themes
  static constexpr int64_t PACK_KEY = _KEY_DIR_15 - _KEY_DIR_10;
  static constexpr int BTN_KEY_OFFSET = 20;
  static constexpr int64_t BTN_KEY = _KEY_DIR_20;
  static constexpr int DRAG_KEY_OFFSET = 24;
  static constexpr int64_t DRAG_KEY = _KEY_DIR_24;
  static constexpr int OK_KEY_OFFSET = 25;
  static constexpr int64_t OK_KEY = _KEY_DIR_25;

  static constexpr ListKeyData GetKeyData() {
    return {LIST_KEY, LIST_KEY_OFFSET, 0, 0, 0, 0, DRAG_KEY};
  }
};

// Opens the encyclopedia on the menu stack.
void menu_dungeon_zukan_init(gameSystem& game);

// One frame of it, the back key included.
void menu_dungeon_zukan_ctrl(gameSystem& game);

// Closes it.
void menu_dungeon_zukan_ret(gameSystem& game);

// Draws it.
void menu_dungeon_zukan_draw(gameSystem& game);

// The labyrinths that can be reached, each with its warp point.
ListData GetDungeonZukanList(gameSystem& game);

// Makes them the open list.
void set_dungeon_zukan_list(gameSystem& game);

// Fills the karma grid with what has been cleared with a theme.
void set_zukan_karma_list(gameSystem& game, int dungeonID, int themeID);

// Draws a labyrinth's row; answers the press offset.
int dungeon_button_draw(gameSystem& game, int mapID, bool /*popFlag*/, const ButtonData& btnData);

// Draws its details, with the button that shows its karma.
void dungeon_description_draw(gameSystem& game, int dungeonID, int keyID, int ofs_x, int ofs_y);

// Draws the themes, each with the karma level that it has cleared.
void dungeon_pack_win_draw(gameSystem& game, int icon_ofs_x);

// Draws a labyrinth's karma grid, greyed from level `lv` on.
void karma_list_draw(gameSystem& game, int win_x, int win_y, int win_w, int win_h, bool DIALOG,
                     int lv, int dungeonID);

}  // namespace cathedrion
