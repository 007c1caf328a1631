#pragma once

#include "battle/cards/card_data.h"

namespace cathedrion {

struct gameSystem;

// Moves the flying cards and relics on.
void CardHihouDrawReqCtrl(gameSystem& game);

// Draws them.
void CardHihouDrawReqDraw(gameSystem& game);

// Applies the queued gains that are due.
void CardDeckAddReqCtrl(gameSystem& game);

// Queues a card that is shown and then flies to a point. False when the queue is full.
bool CardDrawReq(gameSystem& game, const CardData& card, int x, int y, int wait, int to_x, int to_y,
                 int move_wait, int move_type, bool to_deck_icon, bool to_graveyard_icon);

// Shows a card or a relic being lost.
void DungeonDeleteItemEffectReq(gameSystem& game, int itemNo, int wait, bool isHihou);

// Moves and draws those losses.
void DungeonDeleteItemDraw(gameSystem& game);

// Empties the queues of flying cards, gains and losses.
void ClearGainRequests(gameSystem& game);
// The same for a card by its id, or a relic by its id + 1000.
bool CardDrawReq(gameSystem& game, int cardID, int x, int y, int wait, int to_x, int to_y,
                 int move_wait, int move_type, bool to_deck_icon, bool to_graveyard_icon);

}  // namespace cathedrion
