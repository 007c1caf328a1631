#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the step in which the player picks cards to discard or exile.
void BtlPlyTefudaCardDeleteCtrl(gameSystem& game);
// Gives up the selected card for `asking_card`, whose use goes on after the last pick.
void BtlDeleteCardRequest(gameSystem& game, int asking_card);
// Whether what is picked for the card in use is exiled.
bool IsExileChoice(gameSystem& game);

}  // namespace cathedrion
