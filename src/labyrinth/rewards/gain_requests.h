#pragma once

namespace cathedrion {

struct gameSystem;

// Moves the flying cards and relics on.
void CardHihouDrawReqCtrl(gameSystem& game);

// Draws them.
void CardHihouDrawReqDraw(gameSystem& game);

// Applies the queued gains that are due.
void CardDeckAddReqCtrl(gameSystem& game);

}  // namespace cathedrion
