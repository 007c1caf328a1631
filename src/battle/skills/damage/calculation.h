#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// What a hit comes from.
namespace attack_type {
constexpr int kNormal = 0;
constexpr int kSkill = 1;
}  // namespace attack_type

// The damage of one hit of an `attack_type`. `is_plan` marks an enemy's forecast, which flashes no
// relic; only a hit that `is_real` wears the target's shield down.
int64_t BtlBaceDamageGet(gameSystem& game, int user, int target, int type, bool is_plan,
                         bool is_real);

// The real hit of the card in use; 0 when it has missed.
int64_t BtlSkillDamageGet(gameSystem& game, int target);

// What an enemy battler's chosen action would deal to the member in front.
int GetBtlEmyKeepDamage(gameSystem& game, int battler);

// The power of a card, or of an enemy skill for a user of some strength.
int BtlSkillIryokuGet(gameSystem& game, int card, int strength, int user);

// Whether a battler evades the command in hand, which it shows for a card.
bool IsBtlKoukaMukou(gameSystem& game, int battler);

// A battler's strength. The party's damage comes from its cards alone.
int BtlActStrGet(gameSystem& game, int battler);

// What a battler takes of a fixed damage: 1 if it is impenetrable.
int64_t BtlIsNotSkillDamageGet(gameSystem& game, int battler, int64_t damage);

// Wears a battler's shield down, and returns how much of the damage it absorbed.
int64_t BtlLostShildNum(gameSystem& game, int battler, int64_t damage);

// Notes what a shield absorbed of the next amount to be queued, unless that list is full.
void RecordAbsorption(gameSystem& game, int64_t absorbed);

// Does both, and returns the damage that is left.
int64_t AbsorbByShield(gameSystem& game, int battler, int64_t damage);

// A battler's element.
int BtlChrZokuGet(gameSystem& game, int battler);

// A battler's defence against the card in use.
int BtlTargetDefGet(gameSystem& game, int battler);

// Caps an amount at kMaxDamage, and but for mode 1 also at 0.
int64_t BtlDamageOverflowChk(int64_t damage, int mode);

// A percent of some hit points.
int BtlHpCalc(int64_t hp, int64_t percent);

// Whether a blow is marked as critical, which nothing does.
bool IsCriticalDamage(gameSystem& game, int attacker, int target, int blow, bool linked);

// Whether the battle is fought on a boss's square.
bool IsBossSquare(gameSystem& game);

// Takes a base damage through every addition and percent, and the target's shield if it `is_real`.
// `slot` is kNoSlot for the card in use, and `target` kNoBattler for a card's face.
int64_t BtlDamageChangeKoukaChk(gameSystem& game, int user, int target, int64_t damage, int type,
                                int card, int slot, int level, bool is_plan, bool is_real);

}  // namespace cathedrion
