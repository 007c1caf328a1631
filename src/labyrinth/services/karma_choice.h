#pragma once

#include <string_view>

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// The screen on which a run's karma is chosen. The selection is always the first so many slots.

// Values of `karmaGrp`.
namespace karma_focus {
constexpr int kGrid = 0;
constexpr int kSortieButton = 1;
constexpr int kAskingToStart = 2;
constexpr int kMessage = 3;
constexpr int kAskingToReturn = 4;
}  // namespace karma_focus

// Opens the screen, with nothing selected.
void DungeonKarmaInit(gameSystem& game);

// One frame of it.
void DungeonKarmaCtrl(gameSystem& game);

// Starts the run once the screen has faded.
void DungeonKarmaEnd(gameSystem& game);

// What the back key does there.
void DungeonKarmaChgRet(gameSystem& game);

// Fills the grid with a labyrinth's unlocked karma, and forgets the last run's.
void karma_list_set(gameSystem& game, int dungeonIdx);

// Selects every unlocked slot up to `start`, or with `clear` clears those from it on.
void karma_list_on(gameSystem& game, int start, bool clear);

// Clears the selection.
void karma_reset(gameSystem& game);

// Makes it the run's karma.
void set_karma(gameSystem& game);

// The slot that this frame's key leads to from a cell. Wrapping over the top or the bottom sets
// `karmaSortieFlg`.
int karma_list_ctrl(gameSystem& game, int x, int y, int X_MAX, int Y_MAX);

// Moves the grid's cursor by that key; true when it moved.
bool MoveKarmaCursor(gameSystem& game);

// Draws the screen.
void DungeonKarmaDraw(gameSystem& game);

// Draws its header, with a title and a subtitle.
void KarmaHraderDraw(gameSystem& game, std::u16string_view hyoudai, std::u16string_view setumei,
                     int icon);

// Draws a slot of the grid whose first is `first`, showing karma `karmaNo`. Answers its corner.
Pos2Int DrawKarmaSlot(gameSystem& game, const RectInt& first, int slot, int karmaNo, bool lit,
                      bool greyed, bool takes_key);

// Draws the grid, given the window of its first slot.
void karma_list_draw(gameSystem& game, int win_x, int win_y, int win_w, int win_h);

// Draws the link from slot `idx` to the next, in a grid that snakes in rows of `row_length`.
void karma_line_draw(gameSystem& game, int x, int y, int win_w, int win_h, int idx, int row_length);

// Draws the panel that sums up the selection.
void karma_kouka_draw(gameSystem& game, int ofsX);

// Draws the button that starts the run.
void SortieButtonDraw(gameSystem& game, int pattern, int x, int y, int wh, int ht, int key);

}  // namespace cathedrion
