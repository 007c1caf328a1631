#pragma once

#include <cstdint>

#include "engine/fwd.h"

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Where `efe_pos_set` puts the anchor of a party member.
namespace anchor_mode {
constexpr int kHome = 0;
constexpr int kModel = 2;  // wherever its model is now
}  // namespace anchor_mode

// Whether the options let battle effects be shown.
bool IsBtlEffectDrawOk(gameSystem& game);

// Puts `efe_pos` on a battler, by an `anchor_mode`.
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

// The name of that bone.
std::string_view EmyCenterBoneNameGet(gameSystem& game, int battler);

// The bone as it was last found, or null.
engine::Transform* CentreBoneOf(gameSystem& game, int battler);

// Where an enemy battler stands in an area of its side.
engine::Vec3 EnemyPointIn(gameSystem& game, int battler, int side_area);

// Shows a blow being turned back.
void BtlReflectEffect(gameSystem& game, int battler, int motion_flag);

// Has the device vibrate after some frames.
void BtlCritiaclVibrationReq(gameSystem& game, int wait);

// Does nothing.
inline void BtlEmyDropEfectMoveChk(gameSystem& /*game*/, int /*battler*/) {}

// Spawns an effect at an offset from a battler's model, or with -1 from the world's origin.
engine::SceneObject* Dungeon3DEffectRequest(gameSystem& game, int effect, float x, float y, float z,
                                            int battler, bool centred);
engine::SceneObject* Dungeon3DEffectRequest(gameSystem& game, int effect, int battler,
                                            bool centred);

// Spawns an effect at a point.
engine::SceneObject* EffectRequest3D(gameSystem& game, int effect, engine::Vec3 position,
                                     engine::Vec3 target, int depth_line, bool on_top);

// Empties the queue of delayed 3D effects, and forgets that any effect is awaited.
void draw_3d_req_init(gameSystem& game);

// One frame of that queue.
void draw_3d_req_draw(gameSystem& game);

}  // namespace cathedrion
