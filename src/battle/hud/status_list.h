#pragma once

#include <string_view>
#include <vector>

#include "battle/hud/hud_state.h"

namespace cathedrion {

struct gameSystem;

// Whether a battler has a listed status.
bool GetLiveraFlag(gameSystem& game, int battler, int statID);
// The count shown with it; 0 for none.
int GetLiveraNum(gameSystem& game, int battler, int statID);
int GetLiveraIcon(int statID);
std::u16string_view GetLiveraText(int statID);
// The battlers that have it.
std::vector<int> GetLiveraCharaList(gameSystem& game, int statID);

// The screen that explains every status in play, and from which a battle can be given up.
void BtlLiveraInit(gameSystem& game);
void BtlLiveraCtrl(gameSystem& game);
void BtlLiveraRet(gameSystem& game);
void BtlLiveraDraw(gameSystem& game);
// One status, with the battlers that have it.
void livera_draw(gameSystem& game, const LiveraData& data, int x, int y);
void livera_window_draw(gameSystem& game, int x, int y, int w, int h);

}  // namespace cathedrion
