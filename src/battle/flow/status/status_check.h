#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of what comes before a command: heals, poison, timed statuses, mana and the new hand.
void BtlStatusChk(gameSystem& game);
// Whether statuses act before this action, which they do once in a turn.
bool IsBtlStatusChk(gameSystem& game);
// Begins a party member's turn with mana, the effects of kept cards, and a draw.
void DealNewHand(gameSystem& game, int battler);
// Refills a party member's mana.
void BtlManaHeal(gameSystem& game, int battler);
// Applies the cards that stayed in the hand since the last turn.
void BtlHoziCardKoukaChk(gameSystem& game, bool no_card = false);

}  // namespace cathedrion
