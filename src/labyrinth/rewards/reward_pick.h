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

}  // namespace cathedrion
