/*
 * Supplies bodies for the result screen and several labyrinth queries that take no action and
 * return zero, false or an empty list.
 */
#include "labyrinth/result/encyclopedia.h"
#include "labyrinth/result/result_screen.h"

namespace cathedrion {

int dungeon_button_draw(gameSystem&, int, bool, const ButtonData&) { return 0; }

int GetDungeonKaisouMax(gameSystem&, int, bool) { return 0; }

void menu_dungeon_result_init(gameSystem&) {}

void menu_dungeon_result_ctrl(gameSystem&) {}

void menu_dungeon_result_draw(gameSystem&) {}

void set_dungeon_result_list(gameSystem&, int, int) {}

ListData GetDungeonHihouList(gameSystem&) { return {}; }

// Empty braces give zero here and false in the `bool` functions below.
int GetDungeonClearCount(gameSystem&, int) { return {}; }

bool IsDungeonKarmaLVSet(gameSystem&, int) { return {}; }

bool IsRandomDeckDungeon(int) { return {}; }

int GetDeckTypeMax(gameSystem&) { return {}; }

}  // namespace cathedrion
