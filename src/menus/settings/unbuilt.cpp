/*
 * Gives the settings, help and information screens bodies that do nothing or answer with a fixed
 * value. Since options.cpp defines some of the same functions, such as `menu_config_option_init`,
 * one program can link only one of the two.
 */
#include "menus/settings/configuration.h"
#include "menus/settings/controller.h"
#include "menus/settings/help.h"
#include "menus/settings/options.h"

namespace cathedrion {

std::u16string GetOptionButtonText(gameSystem&, int) { return {}; }

int GetOptionButtonRGB(gameSystem&, int) { return 100; }

std::u16string GetInfoText(int) { return {}; }

int64_t JouhouDataGet(gameSystem&, int) { return 0; }

void menu_help_init(gameSystem&) {}

void menu_help_ctrl(gameSystem&) {}

void menu_help_draw(gameSystem&) {}

void menu_config_option_init(gameSystem&) {}

void menu_config_option_ctrl(gameSystem&) {}

void menu_config_option_draw(gameSystem&) {}

void menu_setting_ctrl(gameSystem&) {}

void menu_setting_draw(gameSystem&) {}
void menu_config_help_init(gameSystem&) {}

void menu_config_help_ctrl(gameSystem&) {}

void menu_config_help_draw(gameSystem&) {}

void set_info_list(gameSystem&) {}

// Closes the screen on its first frame of input, so the player is not held on an empty page.
void menu_config_info_ctrl(gameSystem& game) { menu_config_info_ret(game); }

void menu_config_info_draw(gameSystem&) {}

}  // namespace cathedrion
