#pragma once

namespace cathedrion {

struct gameSystem;

// Whether battler `idx` has the listed status `statID`.
bool GetLiveraFlag(gameSystem& game, int idx, int statID);

// The icon of a listed status.
int GetLiveraIcon(int statID);

// The count shown with a battler's status; 0 for none.
int GetLiveraNum(gameSystem& game, int idx, int statID);

// Opens the status list.
void BtlLiveraInit(gameSystem& game);

// One frame of its input.
void BtlLiveraCtrl(gameSystem& game);

}  // namespace cathedrion
