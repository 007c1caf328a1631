#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// The largest amount of experience or gold that a battle collects.
constexpr int kMaxBattleReward = 9'999'999;

// An amount within that limit.
int CappedReward(int64_t amount);
// Forgets what the battle has yielded.
void DropBattleGains(gameSystem& game);
// Credits the battle's experience and gold.
void BtlExpGoldGet(gameSystem& game);
// Whether no enemy that counts is left.
bool BtlWinChk(gameSystem& game);
// Sets out the reward chests.
void BtlPhaHousyuuInit(gameSystem& game);

// Notes the areas in which the next drop's effect plays.
void BtlEmyDropEfectAreaSet(gameSystem& game, int size, int area);
// The battler that picks up a drop: always the first.
int LivingChrGet();
// Whether a break happened: none does.
int BtlBreakChk();
// The chances, in percent, of a box, a rock and a metal enemy.
int BtlEmyHakoRandomGet();
int BtlEmyIwaRandomGet();
int BtlEmyMetalRandomGet();
// A random box monster of at most a grade.
int BtlEmyHakoNoGet(gameSystem& game, int best_grade);
// A random rock monster of at most a grade.
int BtlEmyIwaNoGet(gameSystem& game, int best_grade);

}  // namespace cathedrion
