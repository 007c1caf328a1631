/*
 * Switches named motions on battle models, either at once or through two request queues that count
 * down a wait. Party and enemy motions have separate tables, and the model slot decides which one
 * a name is looked up in. The requests sit in fixed arrays in gameLibWork, where a row is free
 * while it holds kFreeRequest, and the two ReqChk functions play or stop what is due and free the
 * row. The held motion of a slot is remembered twice, as a name once it is switched on and as an
 * index once it is set or requested.
 */
#include "battle/stage/animation_requests.h"

#include <algorithm>
#include <span>

#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "engine/stage/animator.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The values of `anime_type_tbl` and `emy_anime_type_tbl`.
constexpr int kTriggerMotion = 0;
constexpr int kHeldMotion = 1;

// Two parallel tables: the kind at an index belongs to the name at the same index, so both must
// have the same order and length.
struct MotionTable {
  std::span<const AssetName> names;
  std::span<const uint8_t> kinds;

  int Find(std::string_view name, int fallback) const {
    const auto found = std::ranges::find(names, name);
    // The fallback is returned as given, without a check against the table, so a caller can pass a
    // value outside it to tell that nothing was found.
    return found == names.end() ? fallback : static_cast<int>(found - names.begin());
  }
};

MotionTable PartyMotions() { return {GDAT::anime_name_tbl, GDAT::anime_type_tbl}; }

MotionTable EnemyMotions() { return {GDAT::emy_anime_name_tbl, GDAT::emy_anime_type_tbl}; }

MotionTable MotionsOfSlot(int slot) {
  // Slots from kFirstEnemy up to kMaxEnemies further on use the enemy table. Lower slots give a
  // negative number here and, like those past the range, use the party table.
  const int enemy = slot - model_slot::kFirstEnemy;
  return enemy >= 0 && enemy < kMaxEnemies ? EnemyMotions() : PartyMotions();
}

// Answers the motion's kind.
int SwitchMotion(engine::Animator& animator, int slot, std::string_view name, bool on) {
  const MotionTable table = MotionsOfSlot(slot);
  // An unknown name falls back to this index in the party table too, so both tables need an entry
  // there.
  const int motion = table.Find(name, enemy_motion::kReset);
  const int kind = table.kinds[motion];
  // Motions of any other kind leave the animator alone, but their kind is still returned.
  if (kind == kTriggerMotion || kind == kHeldMotion) animator.SetBool(table.names[motion], on);
  return kind;
}

// Keeps the index in one byte, so motions must stay below 256. Nothing is noted for a slot without
// a loaded model or for a motion that is not held.
void NoteHeldMotion(gameSystem& game, int slot, const MotionTable& table, int motion) {
  if (IsModelLoaded(game, slot) && table.kinds[motion] == kHeldMotion)
    game.cobj_ani_type[slot] = static_cast<uint8_t>(motion);
}

}  // namespace

void BtlObjAnimationSet(gameSystem& game, int slot, std::string_view motion) {
  engine::Animator* animator = AnimatorIn(game, slot);
  if (animator && SwitchMotion(*animator, slot, motion, true) == kHeldMotion)
    game.cobj_ply_motion_name[slot] = motion;
}

void BtlObjAnimationStop(gameSystem& game, int slot, std::string_view motion) {
  engine::Animator* animator = AnimatorIn(game, slot);
  if (!animator) return;
  SwitchMotion(*animator, slot, motion, false);
  // Forgets the name only if it is the one being stopped, so ending an older motion does not wipe
  // out a newer one.
  if (game.cobj_ply_motion_name[slot] == motion) game.cobj_ply_motion_name[slot].clear();
}

void BtlObjAnimationStopAll(gameSystem& game, int slot, int except_motion) {
  engine::Animator* animator = AnimatorIn(game, slot);
  if (!animator) return;
  const auto [names, kinds] = PartyMotions();
  for (int motion = 0; motion < std::ssize(names); ++motion) {
    // Trigger motions are left alone; only held ones are switched off, apart from the exception.
    if (kinds[motion] == kHeldMotion && motion != except_motion)
      animator->SetBool(names[motion], false);
  }
  game.cobj_ply_motion_name[slot].clear();
}

void BtlPlyAnimationSet(gameSystem& game, int battler, int motion, float /*fade_time*/,
                        int /*mode*/) {
  const int slot = Btl74IdxGet(game, battler);
  BtlObjAnimationSet(game, slot, GDAT::anime_name_tbl[motion]);
  // The auto motion is played but not noted, so the index noted before it stays.
  if (motion != party_motion::kAuto) NoteHeldMotion(game, slot, PartyMotions(), motion);
}

void BtlEmyAnimationSet(gameSystem& game, int enemy, int motion, float /*fade_time*/,
                        int /*mode*/) {
  const int slot = model_slot::kFirstEnemy + enemy;
  BtlObjAnimationSet(game, slot, GDAT::emy_anime_name_tbl[motion]);
  NoteHeldMotion(game, slot, EnemyMotions(), motion);
}

void BtlObjAnimationReq(gameSystem& game, int slot, std::string_view motion, float fade_time,
                        int mode, int wait) {
  auto& requests = game.gameLibWork.btl_obj_ani_req;
  const auto unused = std::ranges::find(requests, kFreeRequest, &ObjAniReq::obj_idx);
  // With no free row the request is dropped without a sign to the caller.
  if (unused != requests.end()) *unused = {slot, mode, wait, fade_time, std::string(motion)};
}

void BtlPlyAnimationReq(gameSystem& game, int battler, int motion, float fade_time, int mode,
                        int wait) {
  const int slot = Btl74IdxGet(game, battler);
  BtlObjAnimationReq(game, slot, GDAT::anime_name_tbl[motion], fade_time, mode, wait);
  // Noted when the request is made, not when the wait runs out and the motion plays.
  if (motion != party_motion::kAuto) NoteHeldMotion(game, slot, PartyMotions(), motion);
}

void BtlEmyAnimationReq(gameSystem& game, int enemy, int motion, float fade_time, int mode,
                        int wait) {
  const int slot = model_slot::kFirstEnemy + enemy;
  BtlObjAnimationReq(game, slot, GDAT::emy_anime_name_tbl[motion], fade_time, mode, wait);
  NoteHeldMotion(game, slot, EnemyMotions(), motion);
}

void BtlObjAnimationReqReset(gameSystem& game, int slot) {
  for (ObjAniReq& request : game.gameLibWork.btl_obj_ani_req) {
    // Frees each waiting row of this slot, so none of them plays later. Queued stops are not
    // touched.
    if (request.obj_idx == slot) request = {};
  }
}

void BtlObjAnimationStopReq(gameSystem& game, int motion, int slot, int wait) {
  if (slot < 0 || slot >= kModelSlots) return;
  // The held motion is let go of at once, whether or not a row is left to end it later.
  if (game.cobj_ani_type[slot] == motion) game.cobj_ani_type[slot] = 0;
  auto& stops = game.gameLibWork.chr_ani_end_req;
  const auto unused = std::ranges::find(stops, kFreeRequest, &MotionStop::motion);
  if (unused == stops.end()) return;
  *unused = {static_cast<int8_t>(motion), static_cast<int8_t>(slot), static_cast<int8_t>(wait)};
}

void BtlObjAnimationReqChk(gameSystem& game) {
  for (ObjAniReq& request : game.gameLibWork.btl_obj_ani_req) {
    // The wait drops by one per call and is tested before the drop: a wait of 0 plays at the next
    // check, and a wait of 2 lets two checks pass and plays at the third. Free rows are skipped
    // before their wait is touched.
    if (request.obj_idx == kFreeRequest || request.wait-- != 0) continue;
    BtlObjAnimationSet(game, request.obj_idx, request.ani_name);
    request = {};
  }
}

void BtlObjAnimationStopReqChk(gameSystem& game) {
  for (MotionStop& stop : game.gameLibWork.chr_ani_end_req) {
    if (stop.motion == kFreeRequest || stop.wait-- != 0) continue;
    // Stop requests hold an index into the party table, which is turned back into a name here.
    BtlObjAnimationStop(game, stop.slot, GDAT::anime_name_tbl[stop.motion]);
    stop = {};
  }
}

int BtlPlyAniNameIdxGet(std::string_view name, int fallback) {
  return PartyMotions().Find(name, fallback);
}

int BtlEmyAniNameIdxGet(std::string_view name, int fallback) {
  return EnemyMotions().Find(name, fallback);
}

void BtlChrAutoMotionSpdReset(gameSystem& game) {
  for (int battler = 0; battler < game.gameLibWork.btl_chr_max; ++battler)
    SetModelSpeed(game, Btl74IdxGet(game, battler), game.ply_speed);
}

void BtlChrStatusMotionChk(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  // Indexes from btl_ply_max on are not party members and have no such motion here.
  if (battler >= app.btl_ply_max) return;
  // Either cause is enough: a member at full HP with a curable ailment takes the dying motion as
  // well, and it ends only when both are gone.
  if ((app.btl_chr_stat[battler] & ailment::kCurable) ||
      IsBadlyHurt(app.btl_chr_hp[battler], app.btl_chr_hp_max[battler])) {
    BtlPlyAnimationSet(game, battler, party_motion::kDying, 0, 0);
  } else {
    StopPartyMotion(game, battler, party_motion::kDying);
  }
}

}  // namespace cathedrion
