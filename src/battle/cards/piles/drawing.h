#pragma once

#include "battle/flow/battle_steps.h"

namespace cathedrion {

struct gameSystem;

// Queues a draw from a deck position; the caller enters `BattleStep::kCardDraw`. Each card gets
// `flags` (-1 for none). `card` and `relic_effect` say who asked, -1 for nobody.
void BtlDrawCardReq(gameSystem& game, int count, int position, BattleStep next_step, int flags,
                    int card, int relic_effect);
// One frame of the draw step.
void BtlDrawCardCtrl(gameSystem& game);
// Draws into free slots at once. Returns the first slot filled, or kNoSlot.
int BtlDrawCard(gameSystem& game, int position, int count, bool is_non_skill, int wait);
// Moves the first request for a deck position along with its card.
void BtlDrawCardReqIdxMoveOverChk(gameSystem& game, int position, int add);
// Drops the first request, and ends the draw step after the last.
void BtlDrawCardReqMoveOver(gameSystem& game);
// Ends the draw step, whatever is still requested.
void BtlDrawCardEnd(gameSystem& game);
// Does to the card just drawn into a slot what its request asks.
void BtlDrawCardKoukaChk(gameSystem& game, int request, int slot);
// Strengthens the enemies that feed on the cards that effects draw.
void BtlCardDrawEmyStrUp(gameSystem& game, int count);
// Lets a relic refill an empty hand.
void BtlTefudaZeroDraw(gameSystem& game);
// Whether a hand card is still entering or sliding.
bool IsBtlDrawCardAnimetion(gameSystem& game);

// Shuffles the deck.
void BtlDrawCardShuffle(gameSystem& game);
// Enters the reshuffle step.
void BtlBochiRsetInit(gameSystem& game);
// That step.
void BtlBochiResetCtrl(gameSystem& game);
// Makes the graveyard the deck once the deck has run out, and does nothing while it holds a card.
// `by_card` counts the cards as returned.
void BtlDrawCardReset(gameSystem& game, bool by_card);
// Shuffles the graveyard into the deck.
void BtlBochiCardReset(gameSystem& game);

}  // namespace cathedrion
