#pragma once

#include <cstdint>

#include "data/table_types.h"
#include "engine/base/math.h"

namespace cathedrion {

struct gameSystem;

// One frame of the action step for a normal attack.
void BtlActionNorAttack(gameSystem& game);

// Strikes a target when the blow's frame has come, and ends the action. True when it struck.
bool BtlNormalAttackCtrl(gameSystem& game, int target);

// Requests the effect of a blow on battler `target_number` - 1, and times the blow; a member's
// attack also dashes to the target unless `still` is set. Returns the effect's slot, or -1.
int BtlNormalAttackEffectSet(gameSystem& game, int attacker, int target_number, int wait,
                             engine::Vec3 offset = {}, int still = 0);

// Decides whether a normal attack hits: it always does.
void BtlNormalAttackHitChk(gameSystem& game, int attacker, int target);

// No normal attack is critical.
void BtlNormalAttackCriticalChk(int attacker, int target);

// Lets a thieving doll steal after a blow that hurt.
void BtlNormalAttackKoukaChk(gameSystem& game, int attacker, int target);

// Forgets which blows hit.
void BtlNormalAttackFlgClear(gameSystem& game);

// The attacking battler: the one at the head of the action queue.
int BtlAttackChrIdxGet(gameSystem& game);

// Whether a battler stands ready to counter.
bool IsBtlCounter(gameSystem& game, int battler);

// The `card_target` of a normal attack.
int BtlNormalAttackRangeGet(int battler);

// The area if a living enemy stands in it, else the foremost area among the targets.
int BtlNormalAttackAreaChk(gameSystem& game, int area);

// Queues some damage of a `damage_kind` as several equal blows.
void BtlNormalAttackMultiDamageSet(gameSystem& game, int target, int64_t damage, int wait,
                                   int blows, int attacker, int kind);

// The blows that the demon sword's level allows.
int BtlNormalAtkKaisuuGet(gameSystem& game);

// The blows of a battler's normal attack.
int BtlNormalAttackKaisuuGet(int battler);

// What a normal attack gains against a target: nothing.
int64_t BtlNormalAttackDamageUpChk(int battler, int target);

// The effect of a blow from the party's side.
int BtlNormalAttackEffectGet(gameSystem& game, int battler, int blow);

// The effect of a member's dash to the target of its normal attack; -1 for none, or when the
// caller wants none or battle effects are off.
int NormalAttackRushEffect(gameSystem& game, int member, bool wanted);

// The frames added to the effect of strike `strike` of a member's normal attack.
int NormalAttackStrikeWait(gameSystem& game, int member, int strike);

// The counts of the falling action counter at which a member's strikes land, the first the
// highest: more with the demon sword's level, and on consecutive frames when battle effects are
// off.
List<int8_t> NormalAttackStrikeCounts(gameSystem& game, int member);

}  // namespace cathedrion
