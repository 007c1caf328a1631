#pragma once

#include <array>
#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// The caption of a play statistic.
std::u16string GetInfoText(int idx);

// Its value.
int64_t JouhouDataGet(gameSystem& game, int listIdx);

// Opens the help screen.
void menu_help_init(gameSystem& game);

// One frame of the help screen's input.
void menu_help_ctrl(gameSystem& game);

// Draws the help screen.
void menu_help_draw(gameSystem& game);

// Opens the help view of the configuration screen.
void menu_config_help_init(gameSystem& game);

// One frame of the help view.
void menu_config_help_ctrl(gameSystem& game);

// Draws the help view.
void menu_config_help_draw(gameSystem& game);

// Builds the list of play statistics.
void set_info_list(gameSystem& game);

// One frame of the statistics view.
void menu_config_info_ctrl(gameSystem& game);

// Draws the statistics view.
void menu_config_info_draw(gameSystem& game);

// The two steps of the help, and the grid of its topics.
struct HelpMenuData {
  static constexpr int GROUP_TOP = 0, GROUP_LIST = 1;
  static constexpr int64_t LIST_KEY = _KEY_DIR_12 - _KEY_DIR_0;
  static constexpr int LIST_KEY_OFFSET = 0;
  static constexpr int X_MAX = 2, Y_MAX = 6, DISP_MAX = 12;
  static constexpr int LIST_DISP_MAX = 20;  // lines of a page drawn at once
  static constexpr int SKIP_NUM = 7;        // lines that left and right jump
};

// Closes the help screen.
void menu_help_ret(gameSystem& game);
// A topic's caption, and the two lines that describe it.
std::u16string GetHelpButtonText(gameSystem& game, int idx);
std::array<std::u16string, 2> GetHelpDescription(gameSystem& game, int idx);
// Opens the page of the topic under the cursor.
void set_help_list(gameSystem& game);
// Draw the topics, and the open page.
void help_top_draw(gameSystem& game);
void help_list_draw(gameSystem& game);
// The help screen's own page of topic `idx`, on the shared scroll of 30-pixel lines.
void set_help_list(gameSystem& game, int idx);
// Draws that page in the band from `main_y`, `main_h` high; `main_x` moves its scroll bar.
void help_list_draw(gameSystem& game, int main_x, int main_y, int main_w, int main_h);
// One line of a help page with its markup: pictures from `picture_x`, plain text from `x`.
void DrawHelpLine(gameSystem& game, std::u16string_view line, int picture_x, int x, int y);
// One row for each play statistic.
ListData GetInfoList();
// Makes the statistics the configuration screen's view.
void menu_config_info_init(gameSystem& game);
// The text of a help dialog, which no topic has.
std::u16string GetHelpDialogText(gameSystem& game, int idx);

// A plainer screen of the same statistics, on the menu stack.
void menu_jyouhou_init(gameSystem& game);
void menu_jyouhou_ctrl(gameSystem& game);
void menu_jyouhou_draw(gameSystem& game);
void menu_jyouhou_ret(gameSystem& game);

}  // namespace cathedrion
