#pragma once

namespace cathedrion {

struct gameSystem;

// Has the player choose `num` cards of the deck to give up.
void DEventCardDeleteInit(gameSystem& game, int num);
// Likewise relics, each of another kind.
void DEventHihouDeleteInit(gameSystem& game, int num);
// One frame of either list.
void DEventCardDeleteCtrl(gameSystem& game);
inline void DEventHihouDeleteCtrl(gameSystem& game) { DEventCardDeleteCtrl(game); }
// Draws it.
void DEventCardDeleteDraw(gameSystem& game);
inline void DEventHihouDeleteDraw(gameSystem& game) { DEventCardDeleteDraw(game); }

}  // namespace cathedrion
