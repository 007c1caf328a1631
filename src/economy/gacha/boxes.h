#pragma once

namespace cathedrion {

struct gameSystem;

// How many of prize `idx` a full box holds.
int GetGatyaItemMax(gameSystem& game, int gatyaID, int idx);

// How many of them have been drawn.
int GetGatyaItemNum(gameSystem& game, int gatyaID, int idx);

// 1 when a relic has been found.
int GetHihouFlag(gameSystem& game, int relic_id);

}  // namespace cathedrion
