#pragma once

#include <array>
#include <string>

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// What a run has won and what it ended with.

// Values of `selPha` on this screen.
namespace result_view {
constexpr int kSummary = 0;
constexpr int kDetail = 1;
}  // namespace result_view

// The kinds of square whose stops the summary shows.
constexpr int kResultIcons = 10;

// Opens the screen on its summary.
void menu_dungeon_result_init(gameSystem& game);

// Makes the cards or the relics the open list, laid out for a `result_view`.
void set_dungeon_result_list(gameSystem& game, int phaseID, int tabID);

// Those two lists.
ListData GetDungeonResultCardListData(gameSystem& game);
ListData GetDungeonResultHihouListData(gameSystem& game);

// Their tabs.
TabData GetDungeonResultTabData();

// One frame of the screen.
void menu_dungeon_result_ctrl(gameSystem& game);

// Draws it.
void menu_dungeon_result_draw(gameSystem& game);

// Draws the summary.
void dungeon_result_top_draw(gameSystem& game);

// The icons of the kinds of square.
std::array<int, kResultIcons> GetDungeonResultIconTable();

// How often the run stopped on each. The bosses are left out.
std::array<int, kResultIcons> GetDungeonResultIconNumTable(gameSystem& game);

// The line with the coins won.
std::u16string GetDungeonResultCoinText(gameSystem& game);

// The line with the premium currency won.
std::u16string GetDungeonResultKakinPointText(gameSystem& game);

// The line that counts the open list by rarity.
std::u16string GetDungeonResultCardText(gameSystem& game, int tabID);

}  // namespace cathedrion
