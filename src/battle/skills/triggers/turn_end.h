#pragma once

namespace cathedrion {

struct gameSystem;

// Applies the cards still in hand as a member ends its turn, and the relics that judge the turn.
void BtlTurnEndTefudaCardKouka(gameSystem& game, int member);

}  // namespace cathedrion
