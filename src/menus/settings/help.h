#pragma once

#include <cstdint>
#include <string>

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

}  // namespace cathedrion
