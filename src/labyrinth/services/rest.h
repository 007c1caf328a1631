#pragma once

namespace cathedrion {

struct gameSystem;

// The rest square, and the party's level, experience and SP.

// What the party may do there.
namespace rest_action {
constexpr int kTrain = 0;
constexpr int kSleep = 1;
constexpr int kCount = 2;
}  // namespace rest_action

// Values of `kyuukeiPha`.
namespace rest_step {
constexpr int kChoice = 0;
constexpr int kTraining = 1;
constexpr int kTrained = 2;
constexpr int kLeavingTrained = 3;
constexpr int kFallingAsleep = 4;
constexpr int kWaking = 5;
constexpr int kLeavingRested = 6;
}  // namespace rest_step

// Opens the choice between training and sleep.
void DungeonKyuukeiInit(gameSystem& game);

// One frame of the rest square.
void DungeonKyuukeiCtrl(gameSystem& game);

// Draws its two panels.
void DungeonKyuukeiDraw(gameSystem& game);

// What sleep heals, in thousandths of the maximum.
int GetKyuukeiHealHp(gameSystem& game);

// The experience that training gives.
int GetTanrenExp(gameSystem& game);

// Gives the party experience, and the levels that it earns.
void PartyExpAdd(gameSystem& game, int add);

// Gives it levels, each with 1 SP and 2 HP for every member, shown after `efeWait` frames.
void PartyLvAdd(gameSystem& game, int add, int efeWait);

// Gives it SP, which the altar takes.
void PartySpAdd(gameSystem& game, int add);

// Draws the HP gauge of the member at a place in the party, at `alpha` percent.
void ChrHpDraw(gameSystem& game, int cidx, int x, int y, int alpha);

// That of an enemy battler.
void EmyHpDraw(gameSystem& game, int emyIdx, int x, int y, int alpha);

// A `gauge` with its two numbers.
void HpDataDraw(gameSystem& game, int hp, int hpMax, int x, int y, int hpCol, int alpha);

}  // namespace cathedrion
