#pragma once

#include <cstdint>

#include "battle/cards/piles/pile.h"

// Steps that the ways of moving a card have in common.
namespace cathedrion {

// A card without the changes that do not outlast a move: its cost delta needs one of `cost_flags`.
PileCard WithLastingChanges(PileCard card, int32_t cost_flags);
// Appends a card to the graveyard, which has room. With one of `cost_flags` it keeps its cost delta
// and its own effect may change that; with one of `quiet_cost_flags` it only keeps it.
void Bury(gameSystem& game, const PileCard& card, int32_t cost_flags, int32_t quiet_cost_flags);
// Counts an exiled card for the turn, and `with_relics` lets the relics act on it.
void CountExile(gameSystem& game, bool with_relics);
// Takes back the strength that a card gave while the hand, which still holds it, did.
void EndHeldStrength(gameSystem& game, int card);
// Lets the actor deal damage again, unless the hand holds more cards that forbid it than `leaving`.
void EndNoDamageHold(gameSystem& game, int leaving);
// Works out the cost and the base id of each hand card anew.
void RefreshHandTables(gameSystem& game);

}  // namespace cathedrion
