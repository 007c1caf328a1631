#pragma once

#include <cstdint>

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// Whether the options let battle effects be shown.
bool IsBtlEffectDrawOk(gameSystem& game);

// Puts `efe_pos` on a battler; with mode 2, where a member's model is now.
void efe_pos_set(gameSystem& game, int battler, int mode);

// That anchor in world units.
engine::Vec3 tag_pos_vec_get(gameSystem& game, int battler, int offset_x);

// One coordinate of where an enemy battler stands in an area of its side.
float BtlEmyPositionDataGet(gameSystem& game, int battler, int side_area, int axis);

// Notes the camera and the actor for the action's effects.
void BtlEffectRequestInit(gameSystem& game, int battler);

// Plays the hit effect for some damage.
void DamageEfeReq(gameSystem& game, int battler, int wait, int64_t damage);

// Shows a shield breaking, if it has just absorbed its last.
void BtlBreakShieldEfeReq(gameSystem& game, int battler, int64_t absorbed);

// Plays the effect of one hit of a multi-hit card.
void BtlMultiAttackSkillEffectReq(gameSystem& game, int wait, int target, int hit, int hits);

// Flashes every held relic with an effect.
void BtlHihouUseEffectReq(gameSystem& game, int relic_effect);

// Plays a sound after some frames.
void snd_req_sub(gameSystem& game, int sound, int channel, int wait);

// The depth line, 0 to 2, of a battler's model.
int ObjectSortingLayerLineIdxGet(gameSystem& game, int battler);

// Plays the shield effect.
void ShieldEfeReq(gameSystem& game, int battler, int wait);

// Finds a battler's centre bone, or everybody's with -1.
void BtlChrCenterBoneTransformIdxSet(gameSystem& game, int battler);

}  // namespace cathedrion
