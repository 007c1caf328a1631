/*
 * Turns battle events such as hits, shields, reflected blows and relic triggers into effect
 * requests placed on battlers. Most of them go through one shared anchor, efe_pos, which
 * efe_pos_set writes in hundredths of a world unit and the request reads back straight away. 3D
 * effects take another path: Dungeon3DEffectRequest adds a bone's or model's position to an offset
 * and spawns through EffectRequest3D, either directly or when draw_3d_req_draw has counted down a
 * queued entry. A centred effect relies on the bone index that BtlChrCenterBoneTransformIdxSet
 * stored earlier.
 */
#include "battle/stage/effect_requests.h"

#include <algorithm>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/presentation.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/table_values.h"
#include "data/relic_tables.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "effects/work_table.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr std::string_view kCentreBone = "center";

// Moves the shared anchor to the battler's home and requests the effect there. When efe_pos_set
// returns early, as for an enemy without an area, the anchor keeps its former value and the effect
// goes there.
int RequestAtAnchor(gameSystem& game, int effect, int battler, int wait, engine::Vec3 from = {},
                    engine::Vec3 to = {}, int motion_flag = 1) {
  efe_pos_set(game, battler, anchor_mode::kHome);
  const auto [x, y, z] = game.gameLibWork.efe_pos;
  return effect_request_sub(game, effect, x, y, z, battler + 1, wait, 1, 0, from, to, 0,
                            motion_flag);
}

// For effects that the flow should not wait for: the index that the request answers with goes
// straight to DoNotAwait.
void RequestUnawaited(gameSystem& game, int effect, int battler, int wait) {
  DoNotAwait(game, RequestAtAnchor(game, effect, battler, wait));
}

// A negative wait is a delay in hundredths of a second.
void RequestHitEffect(gameSystem& game, int effect, int target, int frames, bool keep_frames) {
  // Multiplying before dividing keeps the fraction of a second in whole numbers. If a second had
  // 30 steps, 15 frames would become 1500 / -30 = -50, which is half a second.
  const int wait = keep_frames ? frames : frames * 100 / -engine::kStepsPerSecond;
  const engine::Vec3 from = tag_pos_vec_get(game, ActingBattler(game), 0);
  const engine::Vec3 to = tag_pos_vec_get(game, target, 0);
  // Only the latest request is remembered, so when one hit asks for two effects the second
  // replaces the first here.
  game.gameLibWork.battle_efe_idx = RequestAtAnchor(game, effect, target, wait, from, to);
}

// Stores an index, not a pointer, which CentreBoneOf later looks up in the battler's model. Dolls
// count as enemies but take the plain bone name, as party members do.
void FindCentreBone(gameSystem& game, int battler) {
  const bool is_monster = IsEnemy(game, battler) && !IsDoll(game, battler);
  game.gameLibWork.btl74CenterBoneTransformIdx[battler] =
      BoneIndexOf(game, Btl74IdxGet(game, battler),
                  is_monster ? EmyCenterBoneNameGet(game, battler) : kCentreBone);
}

}  // namespace

// Outside auto battle the first option decides alone; during it the second must be on as well.
bool IsBtlEffectDrawOk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.sys_save[sys::kEffectsShown] >= 1 &&
         (!app.btl_auto_flg || app.sys_save[sys::kAutoBattleEffects] != 0);
}

// The mode matters to party members alone, and kModel falls back to the home place while the model
// is not loaded. An invalid battler, or an enemy without an area, leaves efe_pos as it was.
void efe_pos_set(gameSystem& game, int battler, int mode) {
  auto& app = game.gameLibWork;
  if (battler < 0 || battler >= kMaxBattlers) return;
  engine::Vec3 point;
  if (IsEnemy(game, battler)) {
    if (app.btl_chr_area[battler] == kNoArea) return;
    // Battle areas are numbered across both sides, while the position table counts from 0 within
    // the enemy side.
    point = EnemyPointIn(game, battler, app.btl_chr_area[battler] - kFirstEnemyArea);
  } else if (mode == anchor_mode::kModel && IsModelLoaded(game, Btl74IdxGet(game, battler))) {
    point = ModelPosition(game, Btl74IdxGet(game, battler));
  } else {
    point = PositionOfPlace(app.btl_chr_pos_dat[battler]);
  }
  point *= 100;
  // The casts cut towards zero, so 1.239 world units are kept as 123.
  app.efe_pos = {static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(point.z)};
}

// Borrows the shared anchor and puts it back, so asking for a position never disturbs a request
// being prepared. The offset is in hundredths too: an anchor x of 250 with an offset of 50 gives
// 3.0.
engine::Vec3 tag_pos_vec_get(gameSystem& game, int battler, int offset_x) {
  auto& anchor = game.gameLibWork.efe_pos;
  const auto kept = anchor;
  efe_pos_set(game, battler, anchor_mode::kHome);
  const auto [x, y, z] = std::exchange(anchor, kept);
  return {(x + offset_x) / 100.f, y / 100.f, z / 100.f};
}

// Looks up the enemy's size first, because the position depends on it; a battler outside the
// monster table counts as a single. The area is clamped, so -1 reads area 0.
float BtlEmyPositionDataGet(gameSystem& game, int battler, int side_area, int axis) {
  const int enemy = EnemyOf(game, battler);
  const int size = enemy >= 0 && enemy < kMaxEnemies
                       ? game.gameLibWork.monster_dat_tbl[enemy][monster_column::kSize]
                       : size_class::kSingle;
  return BtlEmyPositionDataGet(game, battler, std::clamp(side_area, 0, kAreasPerSide - 1), axis,
                               size);
}

engine::Vec3 EnemyPointIn(gameSystem& game, int battler, int side_area) {
  const auto along = [&](int axis) {
    return BtlEmyPositionDataGet(game, battler, side_area, axis);
  };
  return {along(0), along(1), along(2)};
}

// Must run before the action's effects, as it replaces what the last action left: the noted target
// is cleared, and the actor's model, scale, motion and position are taken anew.
void BtlEffectRequestInit(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  game.gcam_kp = game.gcam;
  game.kp_3dcam_layer = game.cam_layer;
  game.field_of_view = GDAT::btl_cam_dat[0].field_of_view;
  game.now_tag_obj = nullptr;
  game.now_tag_pos = {};
  game.del_motion_name.clear();

  const int slot = Btl74IdxGet(game, battler);
  game.now_act_ply_obj_idx = slot;
  game.now_act_ply_obj = ModelIn(game, slot);
  game.now_act_ply_scale = ToVec3(app.btl_chr_scale[battler]);
  if (IsEnemy(game, battler)) {
    game.now_ply_motion_name = GDAT::emy_anime_name_tbl[enemy_motion::kReset];
    // Uses the first area of the enemy side, whichever area the enemy stands in.
    game.now_act_ply_pos = EnemyPointIn(game, battler, 0);
  } else {
    // Without a model there is no motion to read, so the name is left empty.
    game.now_ply_motion_name = game.now_act_ply_obj ? game.cobj_ply_motion_name[slot] : "";
    game.now_act_ply_pos = PositionOfPlace(app.btl_chr_pos_dat[battler]);
  }
}

void DamageEfeReq(gameSystem& game, int battler, int wait, int64_t damage) {
  if (!IsBtlEffectDrawOk(game)) return;
  // The bounds are uneven: 9 is still light, 10 and 20 are both solid, and 21 is heavy.
  const int effect = damage < 10 ? fx::kLightHit : damage <= 20 ? fx::kSolidHit : fx::kHeavyHit;
  RequestUnawaited(game, effect, battler, wait);
}

void ShieldEfeReq(gameSystem& game, int battler, int wait) {
  if (!IsBtlEffectDrawOk(game)) return;
  RequestUnawaited(game, IsEnemy(game, battler) ? fx::kEnemyShield : fx::kPartyShield, battler,
                   wait);
}

// Call it after the shield has been reduced, since it looks for a remaining shield of 0. The
// absorbed amount tells a shield that has just broken from one that was not there.
void BtlBreakShieldEfeReq(gameSystem& game, int battler, int64_t absorbed) {
  if (absorbed >= 1 && game.gameLibWork.btl_chr_shield[battler] == 0)
    RequestUnawaited(game, fx::kShieldBreaks, battler, 0);
}

// Start and end are the same point, so the effect has no path to travel.
void BtlReflectEffect(gameSystem& game, int battler, int motion_flag) {
  const int effect = IsEnemy(game, battler) ? fx::kEnemyReflects : fx::kPartyReflects;
  const engine::Vec3 point = tag_pos_vec_get(game, battler, 0);
  RequestAtAnchor(game, effect, battler, 0, point, point, motion_flag);
}

void BtlMultiAttackSkillEffectReq(gameSystem& game, int wait, int target, int hit, int hits) {
  if (!IsBtlEffectDrawOk(game)) return;
  efe_pos_set(game, target, anchor_mode::kHome);
  const SkillWorkData& work = SkillWorkOf(game, game.gameLibWork.selectSkillIdx);
  // Plays on every hit, earlier than the hit by its own wait: with a wait of 20 and a
  // randomEfeWait of 5 it is asked for at 15.
  if (work.randomFlag)
    RequestHitEffect(game, work.randomEfeID, target, wait - work.randomEfeWait,
                     work.randomFrameFlag);
  // Hits count from 0, so of three hits the one numbered 2 is the last. Here the card's wait is
  // added, not taken off.
  if (work.ranEndFlag && hit + 1 == hits)
    RequestHitEffect(game, work.ranEndEfeID, target, wait + work.ranEndEfeWait,
                     work.ranEndFrameFlag);
}

void BtlHihouUseEffectReq(gameSystem& game, int relic_effect) {
  const ListData& owned = game.hihouListData;
  for (int row = 0; row < owned.length; ++row) {
    const int relic = owned.have_item_list[row];
    if (relic < 0 || relic >= kRelicCount) continue;
    // Counting only asks whether the effect occurs, so a relic that lists it twice still flashes
    // once. A relic held in two rows flashes for each row.
    if (std::ranges::count(GDAT::hihouDataTbl[relic].effects, relic_effect, &GDAT::RelicEffect::id))
      BtlHihouKoukaHatudouEfectPlay(game, relic);
  }
}

void BtlCritiaclVibrationReq(gameSystem& game, int wait) {
  // The wait is kept in eight bits and must lie between 0 and 255; 256 would be stored as 0.
  game.gameLibWork.btlCritiaclVibrationWait = static_cast<uint8_t>(wait);
}

// Takes the first entry marked kNoSound. When the queue is full the sound is dropped silently.
void snd_req_sub(gameSystem& game, int sound, int channel, int wait) {
  auto& queue = game.gameLibWork.snd_req;
  const auto unused = std::ranges::find(queue, kNoSound, &DelayedSound::no);
  if (unused != queue.end()) *unused = {sound, channel, wait};
}

void BtlChrCenterBoneTransformIdxSet(gameSystem& game, int battler) {
  if (battler != kNoBattler) return FindCentreBone(game, battler);
  for (int each = 0; each < game.gameLibWork.btl_chr_max; ++each) FindCentreBone(game, each);
}

// The name for a party member serves other callers, since FindCentreBone asks only about monsters.
// A monster's centre is the same bone that its shadow follows.
std::string_view EmyCenterBoneNameGet(gameSystem& game, int battler) {
  if (!IsEnemy(game, battler)) return "body";
  const int model = game.gameLibWork.btl_chr_img_no[battler];
  return model >= 0 && model < GDAT::kEnemyModelCount ? GDAT::emyKageStalkerBoneName[model]
                                                      : kCentreBone;
}

engine::Transform* CentreBoneOf(gameSystem& game, int battler) {
  return BoneAt(game, Btl74IdxGet(game, battler),
                game.gameLibWork.btl74CenterBoneTransformIdx[battler]);
}

// The last argument is ignored: IsEffectCentred decides by the effect's number.
engine::SceneObject* Dungeon3DEffectRequest(gameSystem& game, int effect, float x, float y, float z,
                                            int battler, bool /*centred*/) {
  // Resets the delay and size, so that values left by an earlier request do not carry over.
  game.req_efe_delay = 0;
  game.req_efe_size = 1;
  engine::Vec3 point{x, y, z};
  // Without a battler the coordinates are already the final point, and the effect is drawn on top.
  if (battler < 0) return EffectRequest3D(game, effect, point, point, 0, true);

  const int slot = Btl74IdxGet(game, battler);
  if (battler >= kMaxBattlers || !IsModelLoaded(game, slot)) {
    // Nothing will end this effect, so a flow that waits for it would wait for ever.
    UncountDroppedEffect(game, effect);
    return nullptr;
  }
  const engine::Transform* bone =
      IsEffectCentred(game, effect) ? CentreBoneOf(game, battler) : nullptr;
  // The coordinates count as an offset here. A centred effect whose bone is not found falls back
  // to the model's position.
  point += bone ? bone->Position() : ModelPosition(game, slot);
  return EffectRequest3D(game, effect, point, point, ObjectSortingLayerLineIdxGet(game, battler),
                         false);
}

engine::SceneObject* Dungeon3DEffectRequest(gameSystem& game, int effect, int battler,
                                            bool centred) {
  return Dungeon3DEffectRequest(game, effect, 0, 0, 0, battler, centred);
}

int ObjectSortingLayerLineIdxGet(gameSystem& game, int battler) {
  return ObjectSortingLayerLineIdxGet(ModelPosition(game, Btl74IdxGet(game, battler)));
}

engine::SceneObject* EffectRequest3D(gameSystem& game, int effect, engine::Vec3 position,
                                     engine::Vec3 target, int depth_line, bool on_top) {
  return make_particle2(game, effect, position.x, position.y, position.z, 1, 1, 1, 0, -1, position,
                        target, position, EffectVolume(game), {}, 0, true, depth_line, on_top);
}

void draw_3d_req_init(gameSystem& game) {
  game.gameLibWork.draw_3d_req_efe_tbl.fill({});
  game.requestEfectCounter3D = game.req_efe_idx = game.req_efe_idx2 = 0;
  game.req_star3_efe_delete = false;
}

// Entries count down one per call: with a wait of 2, two calls only count and the third spawns.
// Offsets are queued in hundredths of a world unit.
void draw_3d_req_draw(gameSystem& game) {
  if (game.requestEfectCounter3D == 0) return;
  for (auto& [effect, battler, x, y, z, wait, centred] : game.gameLibWork.draw_3d_req_efe_tbl) {
    if (effect == -1) continue;
    if (wait > 0) {
      --wait;
      continue;
    }
    Dungeon3DEffectRequest(game, effect, x / 100.f, y / 100.f, z / 100.f, battler, false);
    // Freeing the entry and lowering the counter belong together, because the early return above
    // relies on the counter alone.
    effect = -1;
    --game.requestEfectCounter3D;
  }
}

}  // namespace cathedrion
