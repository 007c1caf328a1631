#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Notes the change, below 0, that a target suffered, and lets the drain step follow.
void BeginDrain(gameSystem& game, int target, int64_t change);

// The drain step: queues the heals for every target, and ends the action.
void BtlActionDrain(gameSystem& game);

// Queues the heals for the damage that one target took.
void DrainCtrl(gameSystem& game, int target, int64_t damage, int wait);

// The effect with which a card's drain heals.
int BtlDrainHealEffectGet(int card);

}  // namespace cathedrion
