#pragma once

#include <string_view>

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Opens the configuration screen: on the menu stack, or in a labyrinth for its menu to run.
void menu_config_init(gameSystem& game, bool dungeonFlag);

// One frame of the view that is up, its drawing, and the closing of the screen.
void menu_config_ctrl(gameSystem& game);
void menu_config_draw(gameSystem& game);
void menu_config_ret(gameSystem& game);

// The top view: the clock, the current quest and four buttons.
void menu_config_top_ctrl(gameSystem& game);
void menu_config_top_draw(gameSystem& game);

// The question before leaving for the title, or retiring from a run.
void menu_config_back_init(gameSystem& game);
void menu_config_back_ctrl(gameSystem& game);
void menu_config_back_draw(gameSystem& game);

// The question before leaving for the title, among the questions of the system texts.
constexpr int kTitleQuestionRow = 4;
// Starts the fade out that follows the answer to leave, for the title or the end of a run.
void StartLeavingFade(gameSystem& game);
// One frame of that fade; true once it has run to its end.
bool StepLeavingFade(gameSystem& game);

// Go back to the top view, with the cursor on the button of the view left.
void menu_config_back_ret(gameSystem& game);
void menu_config_help_ret(gameSystem& game);
void menu_config_info_ret(gameSystem& game);

// A button of the top view; answers the press offset.
int config_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                       const ButtonData& btnData);

// A play time after a clock; dashes when `hour` is -1.
void menu_time_draw(gameSystem& game, int icon_x, int icon_y, int hour, int minutes, int second);

// The window that describes a quest.
void quest_description_draw(gameSystem& game, int questID, int ofs_x, int ofs_y);

// Leaves the game for the title.
void OnTitleBack(gameSystem& game);

// Applies the chosen graphics quality, as the title needs it.
void OnTitleBackQualityReset(gameSystem& game);

}  // namespace cathedrion
