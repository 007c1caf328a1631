#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of a party member's choice: a card, a change, the end of the turn, or a list to read.
void BtlPlyCommandCtrl(gameSystem& game);
// Notes the running step in `ret_btl_pha`, unless that is full.
void PushReturnStep(gameSystem& game);

}  // namespace cathedrion
