#pragma once

#include "battle/flow/battlers/numbering.h"

namespace cathedrion {

struct gameSystem;

// How a battler is knocked out.
namespace knock_out {
constexpr int kOrdinary = 0;
constexpr int kNoRevival = 1;  // its revival is not looked into at the end of the action
constexpr int kNoReward = 2;   // nor does it yield anything, or play its effects
constexpr int kBare = 3;       // neither the action nor cards and relics take notice
}  // namespace knock_out

// Takes a battler out of the fight, with everything that follows from it.
void BtlDeathSet(gameSystem& game, int battler, int mode);
// Adds what a fallen enemy battler yields to the battle's rewards. False when that is nothing.
bool CollectSpoils(gameSystem& game, int battler);
// Counts an enemy battler's fall for the records, the missions and the quests.
void BtlEmyKnockOutTypeCounterAdd(gameSystem& game, int battler);
// The sum of a battle-end effect over the deck and the graveyard.
int GetBtlEndCardKouka(gameSystem& game, int effect_kind);
// Whether a battler is a party member and a certain character.
bool BtlChrChk(gameSystem& game, int battler, int character);
// Whether fallen enemies keep their areas in this battle, to be revived.
bool IsRrevivalSkillUseBtl(gameSystem& game);
// Whether enemies come back by themselves in this battle.
bool IsReraysSkillUseBtl(gameSystem& game);
// Stops aiming at an enemy battler by default, leaving `area_left` as the remembered area.
void ForgetDefaultTarget(gameSystem& game, int battler, int area_left = kNoArea);
// Moves the player's aim off an enemy battler that is leaving.
void MoveAimOff(gameSystem& game, int battler, int area_left = kNoArea);

// Enemies have no experience rate, skill points or drops, and no equipment acts on a fall.
int BtlEmyExpRateGet(int battler);
int BtlEmySpGet(int battler);
bool IsBtlEnemyTakarabako(int battler);
void BtlEmyDropItemSet(int battler);
int SoubiChrIdxGet(int effect);

}  // namespace cathedrion
