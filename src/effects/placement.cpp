/*
 * Turns battlers, area numbers and correction types into points of the battle scene. Table
 * positions and bone positions are in world units; the effect functions turn them into whole
 * hundredths, while the two functions that return a vector stay in world units. A centred effect
 * takes its point from the shared `efe_pos`, which is filled from the battler's centre bone, so a
 * caller reads it right after a successful check. Other effects get theirs from the area, through
 * the party table or the enemy position lookup.
 */
#include "effects/placement.h"

#include <algorithm>

#include "battle/flow/battlers/placement.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "effects/work_table.h"
#include "engine/scene/transform.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool IsPartyArea(int area) { return area < kFirstEnemyArea; }

// An area's number within its side. One outside the field counts as the nearest, since the
// correction tables have rows for the field's areas only.
int SideAreaOf(int area) {
  // An enemy area loses its side's offset first, so kFirstEnemyArea + 2 becomes 2, and a negative
  // area becomes 0.
  return std::clamp(IsPartyArea(area) ? area : area - kFirstEnemyArea, 0, kAreasPerSide - 1);
}

// The casts cut towards zero: 1.239 becomes 123 and -1.239 becomes -123.
EffectPoint InHundredths(engine::Vec3 point) {
  point *= 100;
  return {static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(point.z)};
}

engine::Vec3 EnemyAreaPoint(gameSystem& game, int side_area) {
  const auto along = [&](int axis) {
    return BtlEmyPositionDataGet(game, kNoBattler, side_area, axis, size_class::kSingle);
  };
  return {along(0), along(1), along(2)};
}

// Where a battler stands in an area of a side.
engine::Vec3 StandingPoint(gameSystem& game, bool party_side, int side_area) {
  if (!party_side) return EnemyAreaPoint(game, side_area);
  const auto& row = GDAT::btl_chr_pos_dat_sub[side_area];
  return {row.x, row.y, row.z};
}

// Where effects that are aimed at that area go.
engine::Vec3 AimingPoint(gameSystem& game, bool party_side, int side_area) {
  // Enemies have one point for both uses; a party row has its own x and z for effects but shares
  // the height.
  if (!party_side) return EnemyAreaPoint(game, side_area);
  const auto& row = GDAT::btl_chr_pos_dat_sub[side_area];
  return {row.effect_x, row.y, row.effect_z};
}

int EnemyModelSlot(const GameLib& app, int battler) {
  return battler - app.btl_ply_max + model_slot::kFirstEnemy;
}

}  // namespace

// The model must be loaded when a battle is on and the battler has a centre bone; otherwise slot 0
// is handed on. True says that the effect is centred, and `efe_pos` keeps its former value if the
// setter finds no usable bone.
bool efe_pos_hosei_chk(gameSystem& game, int battler, int efe_no) {
  const auto& app = game.gameLibWork;
  // The table of centre bones ends with the battler numbers; a larger one has no entry to read.
  if (battler < 0 || battler > kMaxBattlers || efe_no < 0) return false;
  int slot = 0;
  if (app.battle_flg && app.btl74CenterBoneTransformIdx[battler] != kNoBone) {
    const bool is_enemy = battler >= app.btl_ply_max && battler < kMaxBattlers;
    slot = is_enemy ? EnemyModelSlot(app, battler) : Btl74IdxGet(game, battler);
    if (!IsModelLoaded(game, slot)) return false;
  }
  if (!IsEffectCentred(game, efe_no)) return false;
  efe_pos_hosei_set(game, battler, battler < app.btl_ply_max ? slot : 0);
  return true;
}

void efe_pos_hosei_set(gameSystem& game, int battler, int objIdx) {
  auto& app = game.gameLibWork;
  const int slot = battler < app.btl_ply_max ? objIdx : EnemyModelSlot(app, battler);
  if (!IsModelLoaded(game, slot)) return;
  const auto& bones = game.obj_all_transform[slot];
  const int bone = app.btl74CenterBoneTransformIdx[battler];
  // The index is checked against this model's own bone list, and the entry may still be null.
  if (bone >= 0 && bone < std::ssize(bones) && bones[bone])
    app.efe_pos = InHundredths(bones[bone]->Position());
}

void pos_mov_efe_set(gameSystem& game, int type, int area, EffectPoint& epos) {
  const bool party = IsPartyArea(area);
  const int side_area = SideAreaOf(area);
  const int half_row = party ? 35 : 109;
  // The offsets are added after the conversion, so they are hundredths too. For EHOSEI_2x2CEN on
  // an enemy base at x 2.00 and z 8.00, `epos` gets 200 + 109 = 309 and 800 + 125 = 925.
  const auto place = [&](engine::Vec3 point, int x = 0, int z = 0) {
    epos = InHundredths(point);
    epos[0] += x;
    epos[2] += z;
  };
  const engine::Vec3 base = StandingPoint(game, party, side_area);
  // Dividing and multiplying back gives the first area of the same row, while the remainder below
  // gives the matching area of the first row.
  const engine::Vec3 row = StandingPoint(game, party, side_area / kAreasPerRow * kAreasPerRow);
  const engine::Vec3 column = AimingPoint(game, party, side_area % kAreasPerRow);

  using enum EffectHoseiType;
  // Adding 1 undoes the shift in the `type` argument. None leaves `epos` as the caller set it.
  switch (static_cast<EffectHoseiType>(type + 1)) {
    case EHOSEI_TATE: return place(row);
    case EHOSEI_YOKO: return place(column);
    case EHOSEI_WCENTER: return place({}, 0, 1050);
    case EHOSEI_CCENTER: return place({}, party ? -265 : 348, 1050);
    case EHOSEI_CCENTER2: return place({}, party ? 345 : -340, 1150);
    case EHOSEI_TATE2: return place(row, party ? -half_row : half_row);
    case EHOSEI_YOKO2: return place(column, 0, 190);
    case EHOSEI_2x2CEN: return place(base, half_row, 125);
    case EHOSEI_1x2CEN: return place(base, 0, 125);
    case EHOSEI_2x1CEN: return place(base, half_row);
    case EHOSEI_KIJYUN: return place(AimingPoint(game, party, side_area));
    case None: return;
  }
}

void pos_kiyun_pos_set(gameSystem& game, int area, EffectPoint& epos) {
  epos = InHundredths(StandingPoint(game, IsPartyArea(area), SideAreaOf(area)));
}

void pos_mov_efe_chk(gameSystem& game, int efe_no, int area, EffectPoint& epos) {
  pos_mov_efe_set(game, static_cast<int>(EffectWorkOf(game, efe_no).hoseiType) - 1, area, epos);
}

engine::Vec3 BtlKijyunAreaGet(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const bool party = battler < app.btl_ply_max;
  const int side_area = SideAreaOf(app.area_check);
  return AimingPoint(game, party, party ? side_area % kAreasPerRow : side_area);
}

engine::Vec3 btl_chr_ippo_temae_get(gameSystem& game, engine::Vec3 vec, int battler) {
  constexpr float kFieldEdge = 7;
  const auto& app = game.gameLibWork;
  // Half the width in world units, with 5 percent to spare: a width of 200 gives 1.05.
  const float reach = (app.btl_chr_width[battler] * 105 / 100) / 200.f;
  if (battler < app.btl_ply_max) {
    vec.x = vec.x + reach + 0.5f;
  } else {
    const int enemy = std::min(battler - app.btl_ply_max, kMaxEnemies - 1);
    const int size = app.monster_dat_tbl[enemy][monster_column::kSize];
    if (size == size_class::kWholeSide || size == size_class::kCentred) {
      efe_pos_set(game, battler, 1);
      const int monster = app.btl_emy_no[enemy];
      // These sizes replace the given x and z by fixed ones, and the step below is still taken
      // from there: with a width of 200, 1.76 ends at 1.76 - 1.05 - 1 = -0.29.
      vec.x = monster >= kFirstTreasureBox && monster <= kLastTreasureBox ? 3.76f : 1.76f;
      vec.z = 11.5f;
    }
    vec.x -= reach + 1;
  }
  return {std::clamp(vec.x, -kFieldEdge, kFieldEdge), 0, vec.z};
}

}  // namespace cathedrion
