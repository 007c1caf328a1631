#pragma once

#include <cstdint>

#include "battle/flow/status/status_bits.h"

namespace cathedrion {

struct gameSystem;

// Set bits of a battler's first, second or third flag word, which counts as a hit.
void BtlChrFlgSet(gameSystem& game, int battler, int32_t bits);
void BtlChrFlgSet2(gameSystem& game, int battler, int32_t bits);
void BtlChrFlgSet3(gameSystem& game, int battler, int32_t bits);
// Whether anybody of a `battle_side`, standing or fallen, has one of the bits in that word.
bool BtlChrFlgChk(gameSystem& game, int32_t bits, int side);
bool BtlChrFlgChk2(gameSystem& game, int32_t bits, int side);
bool BtlChrFlgChk3(gameSystem& game, int32_t bits, int side);

// Changes a battler's shield.
void BtlShieldAdd(gameSystem& game, int battler, int amount);
// How many buffs a battler has: of strength and speed up, or of `all` ten.
int GetBtlBuffValue(gameSystem& game, int battler, bool all);
// Whether a living enemy has one.
bool IsBtlEnemyBuff(gameSystem& game, bool all);
// Removes every buff.
void BtlStatUpDelete(gameSystem& game, int battler);
// Removes reflection and the guards of its family.
void BtlReflectAndMukouFlgReset(gameSystem& game, int battler);
// Takes back what lasts until a battler ends its turn.
void BtlChrOtherFlgOff(gameSystem& game, int battler);
// Removes every status. A `knock_out` leaves what kind of battler it is, and its way back.
void BtlChangeParameterClear(gameSystem& game, int battler, bool knock_out);

// The living dolls of a kind that stand next to a party battler.
int BtlHitogataRinsetuCountGet(gameSystem& game, int battler, int doll_kind);
// Counts an enemy's ailment for a relic unless it was self-given. True when the relic fires.
bool HihouEnemyFuryouDataCtrl(gameSystem& game, int relic_effect, int amount, int threshold,
                              bool self_given);
// Whether a battler belongs to the party's side.
bool IsBtlChr(gameSystem& game, int battler);
// Whether it is a certain character.
bool IsBtlChara(gameSystem& game, int battler, int character);

}  // namespace cathedrion
