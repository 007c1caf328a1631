#pragma once

#include <array>
#include <cstdint>

#include "engine/fwd.h"

// Where in the battle scene an effect belongs.
namespace cathedrion {

struct gameSystem;

// A position in hundredths of a world unit.
using EffectPoint = std::array<int32_t, 3>;

// Whether an effect on a battler plays at `efe_pos`, which is then put on its centre bone.
bool efe_pos_hosei_chk(gameSystem& game, int battler, int efe_no);

// Puts `efe_pos` on a battler's centre bone, if it has one. `objIdx` is a member's model slot.
void efe_pos_hosei_set(gameSystem& game, int battler, int objIdx);

// Replaces `epos` by what a correction (an `EffectHoseiType` less 1) gives for an area.
void pos_mov_efe_set(gameSystem& game, int type, int area, EffectPoint& epos);

// Replaces it by where the area's battler stands.
void pos_kiyun_pos_set(gameSystem& game, int area, EffectPoint& epos);

// Applies the correction of an effect.
void pos_mov_efe_chk(gameSystem& game, int efe_no, int area, EffectPoint& epos);

// The position of the area that the action aims at, in world units.
engine::Vec3 BtlKijyunAreaGet(gameSystem& game, int battler);

// One step in front of a battler that stands at `vec`, in world units.
engine::Vec3 btl_chr_ippo_temae_get(gameSystem& game, engine::Vec3 vec, int battler);

}  // namespace cathedrion
