#pragma once

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// What the result screen shows, in `selPha`.
namespace result_view {
constexpr int kSummary = 0;
constexpr int kDetail = 1;
}  // namespace result_view

// Opens the result screen.
void menu_dungeon_result_init(gameSystem& game);

// One frame of it.
void menu_dungeon_result_ctrl(gameSystem& game);

// Draws it.
void menu_dungeon_result_draw(gameSystem& game);

// Builds its list of cards or relics.
void set_dungeon_result_list(gameSystem& game, int phaseID, int tabID);

// The owned relics, a row for each kind.
ListData GetDungeonHihouList(gameSystem& game);

}  // namespace cathedrion
