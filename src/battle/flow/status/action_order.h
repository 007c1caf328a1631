#pragma once

namespace cathedrion {

struct gameSystem;

// The places of the forecast, after the actor's, that the order bar shows.
constexpr int kShownForecast = 8;

// The time between two actions of a battler.
int TurnLength(const gameSystem& game);
// The lowest value of a time counter: half a turn ahead of the present.
int EarliestActionTime(const gameSystem& game);

// Sets the unit of time and builds the queue.
void BtlActQueInit(gameSystem& game);
// The mean agility of everybody present.
int BtlChrAverageSpdGet(gameSystem& game);
// Builds the queue and gives out the first time counters.
void BtlActQueDataSet(gameSystem& game, int mode = 0);
// Queues the battlers by agility, the two sides in turn.
void BtlActQueTblInit(gameSystem& game);
// Spaces their time counters in that order.
void BtlActQueTimeCntInit(gameSystem& game, int mode = 0);

// At the end of a turn, or for a forecast, lets time pass until somebody is ready.
void BtlActQueCtrl(gameSystem& game, bool is_turn_end, bool is_forecast);
// If somebody is ready, sets `act_chr_flg` and sorts the queue.
void BtlActiveTurnChrChk(gameSystem& game);
// Sorts the queue by time counter.
void BtlActQueTblSort(gameSystem& game);
// Sends a battler that has acted to the back of the order.
void BtlActEndTimeSet(gameSystem& game, int battler, bool is_turn_end);
// The time that it then has to wait.
int BtlActQueTimeWaitGet(gameSystem& game, int battler, bool is_turn_end);
// Forecasts the next twelve actors.
void BtlActOrderTblSet(gameSystem& game);

// Delays a battler by a percent of a turn, to at most one turn.
void BtlKouchokuSet(gameSystem& game, int battler, int percent);
// The same, with what a relic adds to the delay of an enemy.
void Delay(gameSystem& game, int battler, int percent, bool show_relic);
// Delays it for each hit of a card.
void BtlAttackKouchokuSet(gameSystem& game, int battler, int card, bool show_relic);
// A battler's place in the queue, else `fallback`.
int BtlActQueTblIdxGet(gameSystem& game, int battler, int fallback);
// Takes a battler out of the queue. The caller counts it in `btl_chr_death`.
void BtlActQueTblIdxDelete(gameSystem& game, int battler);
// The next to act on a battler's side, or kNoBattler when the order bar shows none.
int GetNextActChrIdx(gameSystem& game, int battler);
// Whether a battler is free to act.
bool BtlCanActChk(gameSystem& game, int battler);
// How many of a `battle_side` are.
int CanActGet(gameSystem& game, int side);
// Keeps a chosen command.
void BtlChrCommandKeep(gameSystem& game, int battler, int command, int card, int area);
// Whether the action being chosen summons a doll.
bool IsBtlShoukanAction(gameSystem& game);

}  // namespace cathedrion
