#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/geometry.h"

namespace cathedrion {

struct gameSystem;

// The pick of a reward from one or two chests, and the offers that are rolled for it in advance.

// The offers of a chest, the first three words of its block. The fourth holds only what the relic
// filler spills there; it is not drawn, but the fourth offer key reaches it as it does the others.
constexpr int kChestOffers = 3;
constexpr int kOfferSlots = 4;          // the words of a block
constexpr int kOfferWindowFrames = 10;  // that the window of the offers takes to open

// A random card by the odds of a draw table, under the id that its starting level gives it.
int DrawOfferedCard(gameSystem& game, int randTblIdx, bool isYarinaosi);

// Fills the block of offers at variable `henStart` with three different cards.
void HousyuuCardSet(gameSystem& game, int henStart, int randTblIdx, bool isYarinaosi);

// Likewise with sheep cards.
void HousyuuSheepCardSet(gameSystem& game, int henStart, int randTblIdx);

// Likewise with relics; common ones fill up when the draws find too few.
void HousyuuHihouSet(gameSystem& game, int henStart, int randTblIdx, bool isBossMode,
                     bool isYarinaosi, bool isHanyou);

// Likewise with general relics.
void HanyouHihouSet(gameSystem& game, int henStart, int randTblIdx, bool isYarinaosi);

// Prepares the pick from the first chest.
void HousyuuDataInit(gameSystem& game);

// One frame of the pick.
void BtlPhaHousyuuCtrl(gameSystem& game);

// Goes on to the second chest, or leaves the pick.
void BtlPhaHousyuuEnd(gameSystem& game, bool isBtl);

// Whether the reward is a single chest.
bool IsHousyuuOne(gameSystem& game);

// Whether its offers may still be exchanged.
bool IsHousyuuChgDraw(gameSystem& game);

// The first variable of the square's block of offers.
int GetHousyuuHensuu(gameSystem& game, bool isHChg, bool isSecond);

// The offers of the open chest: cards, relics + kRelicIdOffset, or kNoItem.
std::span<int16_t> CurrentOffers(gameSystem& game);
// The same with the fourth word of their block, which only the offer keys and the cursor reach.
std::span<int16_t> CurrentOfferSlots(gameSystem& game);

// Whether they are relics.
bool OffersRelics(gameSystem& game);

// Where one of them is shown.
Pos2Int OfferPosition(gameSystem& game, int slot);

// Why an offer cannot be taken; empty when it can.
std::u16string_view OfferRefusal(gameSystem& game, int offer);

// How many more may be taken from the open chest.
int PicksLeft(gameSystem& game);

// The gold for leaving them.
int SkipGold(gameSystem& game);

// The number of offers in a chest.
int BtlHousyuuCardMax();

// The glow of the square's open chests.
int GetTakaraEffectNo(gameSystem& game);

// Opens the chart of a special card. True when it did.
bool TokusyuCardChart(gameSystem& game, int card, bool /*isBtl*/);

// Counts an offer, which makes it rarer from then on. The commonest are not counted.
void NonSelectCountAdd(gameSystem& game, int dataID, int add);

}  // namespace cathedrion
