#pragma once

#include <cstdint>

#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/list_layouts.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// One frame of a list's input; answers a `ListData::RESULT_` code. The first tap on a row moves
// the cursor, the second chooses it. An empty list still answers the select key.
int item_list_ctrl(gameSystem& game, const ListData& listData, ScrollData& scrollData, int& selTab,
                   int TAB_MAX, const ListKeyData& keyData);

// Whether a key of the mask was tapped; `result` is its place among the free keys less `offset`.
bool get_tap_key(gameSystem& game, int64_t key, int offset, int& result);
// Whether a key of the mask was tapped.
bool OnTap(gameSystem& game, int64_t key);
// The same, or the pad button that stands for on-screen button `sftKey` went down.
bool OnTap(gameSystem& game, int64_t key, int sftKey);

// Finds the tapped cell from the tap's position; `key` is its place among the visible cells.
bool GetTapListButton(gameSystem& game, const ListData& listData, const ScrollData& scrollData,
                      const ScrollLayoutData& layout, int64_t LIST_KEY, int& key);
// The same for the relic strip (`Y_MAX` 1) or grid; `key` is the entry's index in the list.
bool GetTapListButtonX(gameSystem& game, const ListData& listData, const ScrollData& scrollData,
                       const HihouIconListLayoutData& layout, int64_t LIST_KEY, int& key, int X_MAX,
                       int Y_MAX);

// Whether the back key was tapped.
bool OnCancel(gameSystem& game);
// Whether something was chosen: `key` is not -1, or the select key was pressed.
bool OnSelect(gameSystem& game, int key);
// Whether the direction was pressed, or repeats.
bool OnHoldLeftKey(gameSystem& game);
bool OnHoldRightKey(gameSystem& game);
bool OnHoldUpKey(gameSystem& game);
bool OnHoldDownKey(gameSystem& game);
// Whether the direction is in the key word.
bool OnUpKey(int64_t key);
bool OnDownKey(int64_t key);
// Whether the explanation button was tapped.
bool OnSetumei(gameSystem& game);
// Whether the synthesis button was tapped.
bool OnGousei(gameSystem& game);

// Plays a menu sound.
void OnSound(gameSystem& game, int se);
// Plays the cursor sound.
void OnSoundCur(gameSystem& game);
// Plays the sound of a decision.
void OnSoundOK(gameSystem& game);
// Plays the sound of going back.
void OnSoundCancel(gameSystem& game);

// One frame of rows `first` up to `end` of the shared item list, on the first ten free keys;
// answers a `ListData::RESULT_` code.
int StepSharedList(gameSystem& game, int first, int end);
// The cursor keys of those rows, which wrap round, or else the list's own drag and flick.
void StepListCursor(gameSystem& game, int first, int end);
// No row was tapped.
inline constexpr int kNoCell = -1;

// Puts the cursor of a list on `idx` and brings it into view, with a sound if it moves.
void MoveListCursor(gameSystem& game, ScrollData& scroll, int idx);

// Moves it by the up and down keys, round both ends; answers whether it moved.
bool StepListRows(gameSystem& game, ScrollData& scroll, int length);

}  // namespace cathedrion
