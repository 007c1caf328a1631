#pragma once

#include <cstdint>
#include <span>

#include "battle/flow/status/status_bits.h"

namespace cathedrion {

struct gameSystem;

// A status that a counter times: its bits, and the `status_word` that holds them.
struct TimedStatus {
  int word;
  int32_t bits;
  int counter;
};

// Restarts a counter: its status may end from turn `start` and ends by turn `end`.
void BtlStatusCounterSet(gameSystem& game, int battler, int counter, int start, int end);
// Ages a status, which ends by a chance that grows with its age. True when it ended.
bool BtlStatusCounterCtrl(gameSystem& game, int battler, int counter, int32_t bits, int word);
// Counts a status down by one. True when it ended.
bool BtlStatusCounterCtrlDown(gameSystem& game, int battler, int counter, int32_t bits, int word);
// Ages those of some statuses that a battler has, in order.
void AgeStatuses(gameSystem& game, int battler, std::span<const TimedStatus> statuses);
// Wears a battler's ailments down at the end of its turn.
void BtlTurnEndStatCounterUpdate(gameSystem& game, int battler);

// What `BtlStatFlgSet` does with its bits (`mode`).
namespace bit_change {
constexpr int kSet = 0;
constexpr int kClear = 1;  // likewise any other value
}  // namespace bit_change

// Sets bits of the status word, or clears them: `mode` is a `bit_change`.
void BtlStatFlgSet(gameSystem& game, int battler, int32_t bits, int mode);
// Gives the ailment of a bit number unless it is resisted.
void BtlStatusIjyouSet(gameSystem& game, int battler, int bit_number, int chance = 0);
// The chance of an ailment on a battler, which is the chance given.
int BtlStatusIjyouRandomValueGet(int battler, int bit_number, int chance);
// Gives a lowering, for which `amount` is negative, or poison. `kind` is a `param_change`.
void BtlBadStatusSet(gameSystem& game, int battler, int kind, int amount, int chance, int wait,
                     int miss_flag, int extra_count = 0);
// Makes a battler lose some turns.
void HirumuSet(gameSystem& game, int battler, int wait, int turns);
// Whether a battler resists a lowering, which uses up what protects it.
bool IsStatusNonDown(gameSystem& game, int battler, bool use_charges);
// Clears bits of the status word, with the counters and changes that belong to them.
void BtlStatusFlgOff(gameSystem& game, int battler, int32_t bits);
// Removes every lowering.
void BtlBadStatusClear(gameSystem& game, int battler);
// Removes every ailment but petrification and the seal.
void BtlAllStatIjyouReset(gameSystem& game, int battler);
// Plays the poison effect on a battler.
void PoisonEfeReq(gameSystem& game, int battler, int wait);

// How many of the six shown ailments a battler has.
int GetBtlButStatValue(gameSystem& game, int battler);
// The sum of its ailments' amounts, with the party's binding and locked hand slots.
int GetBtlChrButStatTotalCount(gameSystem& game, int battler);
// The sum of its strength down, speed down and poison.
int GetButStatAllNum(gameSystem& game, int battler);
// How many of its parameters are raised (mode 0) or lowered.
int BtlStatusUpDownCountGet(gameSystem& game, int battler, int mode);
// Whether all four of them are as low as they go.
bool IsBtlAllStatusDown(gameSystem& game, int battler);
// Whether an enemy has strength down.
bool ChkEmyStatDown(gameSystem& game);
// Whether the actor cannot use skills.
bool IsBtlSkillLock(gameSystem& game);
// Whether it cannot use items.
bool IsBtlItemLock(gameSystem& game);

}  // namespace cathedrion
