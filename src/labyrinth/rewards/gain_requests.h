#pragma once

#include <cstdint>

#include "battle/cards/card_data.h"

namespace cathedrion {

struct gameSystem;

// Cards and relics on their way into the run or out of it. An item is a card id, or a relic id
// plus kRelicIdOffset. A full queue drops a request.

constexpr int kFlightFrames = 40;
constexpr int kIconBounceFrames = 20;  // of the deck's or the graveyard's icon as a card arrives
constexpr int kDeckIconX = 1000;

// The curve of a picture's flight.
namespace flight {
constexpr int kSwingBack = 0;
constexpr int kEaseIn = 1;
constexpr int kEaseInToo = 2;
}  // namespace flight

// The scale, in percent, of a bouncing icon with `frames_left` to go, which it counts down: it
// swells to 130 % and shrinks back.
int StepIconBounce(int16_t& frames_left);

// Queues an item's picture, which appears after `wait` frames, stands for `move_wait`, and flies to
// a point on a `flight` curve. False when the queue is full.
bool CardDrawReq(gameSystem& game, int item, int x, int y, int wait, int to_x, int to_y,
                 int move_wait, int move_type, bool to_deck_icon, bool to_graveyard_icon);

// The same for a card with values of its own.
bool CardDrawReq(gameSystem& game, const CardData& card, int x, int y, int wait, int to_x, int to_y,
                 int move_wait, int move_type, bool to_deck_icon, bool to_graveyard_icon);

// The same by relic id.
void HihouDrawReq(gameSystem& game, int hihouID, int x, int y, int wait, int to_x, int to_y,
                  int move_wait);

// Drops one picture, or all.
void CardHihouDrawReqDataClear(gameSystem& game, int idx);
void CardHihouDrawReqInit(gameSystem& game);

// Moves the pictures on.
void CardHihouDrawReqCtrl(gameSystem& game);

// Draws them.
void CardHihouDrawReqDraw(gameSystem& game);

// Empties all three queues.
void ClearGainRequests(gameSystem& game);

// Drops the queued gains.
void CardDeckAddReqInit(gameSystem& game);

// Applies those that are due.
void CardDeckAddReqCtrl(gameSystem& game);

// Drops the pictures of lost items.
void DungeonDeleteItemEffectReqInit(gameSystem& game);

// Shows a card or a relic that vanishes, beside up to two others.
void DungeonDeleteItemEffectReq(gameSystem& game, int itemNo, int wait, bool isHihou);

// Draws those pictures, and moves them on.
void DungeonDeleteItemDraw(gameSystem& game);

// Forgets the markers of the rare squares.
void PieceRareEfeInit(gameSystem& game);

}  // namespace cathedrion
