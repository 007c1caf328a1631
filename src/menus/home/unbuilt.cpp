/*
 * Supplies inert bodies for home menu functions: the draws and steps do nothing, the button draws
 * answer a press offset of 0, and the queries answer false, 0, -1 or empty text. None of the init
 * functions puts a menu on the stack, so calling one changes no state. IsEasyMode is the
 * exception, as it reads the game's difficulty flag.
 */
#include "menus/home/quests.h"
#include "menus/home/save_load.h"
#include "menus/home/shop_hub.h"
#include "menus/home/top_menu.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"

namespace cathedrion {

int quest_button_draw(gameSystem&, int, const ButtonData&) { return 0; }

int event_button_draw(gameSystem&, int, const ButtonData&) { return 0; }

void quest_clear_reset(gameSystem&) {}

int GetWarpIcon(gameSystem&, int) { return 0; }

std::u16string GetWarpName(gameSystem&, int) { return {}; }

bool IsNextMap(gameSystem&, int) { return false; }

int warp_button_draw(gameSystem&, int, std::u16string_view, const ButtonData&) { return 0; }

void menu_warp_draw(gameSystem&) {}

void KyotenMenuCtrl(gameSystem&) {}

void KyotenMenuDraw(gameSystem&) {}

void requestSaveKakinShop(gameSystem&, bool) {}

void KyotenMenuInit(gameSystem&, bool, bool) {}

void menu_load_init(gameSystem&) {}

void menu_load_ctrl(gameSystem&) {}

void menu_load_draw(gameSystem&) {}

void menu_save_init(gameSystem&) {}

void menu_save_ctrl(gameSystem&) {}

void menu_save_draw(gameSystem&) {}

bool IsOfferQuest(int) { return {}; }

void story_notify_req(gameSystem&, std::u16string_view, std::u16string_view) {}

void ply_stat_one_draw(gameSystem&, int, int, int, int) {}

// Answers -1 for whatever span it is given, an empty one included, so a caller must test for it
// before using the result as an index.
int get_now_quest(std::span<const int8_t>, int) { return -1; }

bool SubQuestClearCheck(gameSystem&, int) { return {}; }

void map_set_quest_list(gameSystem&, int) {}

void map_quest_draw(gameSystem&, int, int, int) {}

void menu_warp_init(gameSystem&) {}

void menu_warp_ctrl(gameSystem&) {}
void menu_warp(gameSystem&, int, bool) {}
// Zero is the easy setting, so a flag that was never written also reads as easy.
bool IsEasyMode(gameSystem& game) { return game.gameLibWork.scr_flg[flag::kDifficulty] == 0; }

}  // namespace cathedrion
