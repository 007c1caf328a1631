#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the pick of a battle's reward.
void BtlPhaHousyuuCtrl(gameSystem& game);

// Whether the reward is a single chest.
bool IsHousyuuOne(gameSystem& game);

// Whether it may still be exchanged.
bool IsHousyuuChgDraw(gameSystem& game);

// The first variable of the square's block of offers.
int GetHousyuuHensuu(gameSystem& game, bool isHChg, bool isSecond);

// Opens the chart of a special card. True when it did.
bool TokusyuCardChart(gameSystem& game, int card, bool isBtl);

// Draws the offers.
void BtlPhaHousyuuDraw(gameSystem& game);

// Finishes a chest: opens the second, or leaves.
void BtlPhaHousyuuEnd(gameSystem& game, bool isBtl);

// Rolls three different cards into the variables from `henStart` on.
void HousyuuCardSet(gameSystem& game, int henStart, int randTblIdx, bool isYarinaosi);

// Likewise relics.
void HousyuuHihouSet(gameSystem& game, int henStart, int randTblIdx, bool isBossMode,
                     bool isYarinaosi, bool isHanyou);

// Likewise sheep cards.
void HousyuuSheepCardSet(gameSystem& game, int henStart, int randTblIdx);

}  // namespace cathedrion
