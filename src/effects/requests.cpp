/*
 * Takes requests for battle effects into a buffer of slots, spawns each when its wait is over and
 * frees the slots when the effects have ended. A request is first sorted by number into plain,
 * area or linked, is placed, and then reaches `efe_req`, which stores it with a snapshot of the
 * actor. `draw_req_effect` steps the waits, and `efe_control` clears the slots once no awaited
 * effect is left. Several counters run side by side: slots in use, requests not yet spawned, and
 * effects playing that are awaited or not. They have to change together with the slots.
 */
#include "effects/requests.h"

#include <algorithm>
#include <cstdlib>

#include "battle/flow/presentation.h"
#include "data/shell_battle_tables.h"
#include "effects/placement.h"
#include "effects/spawning.h"
#include "effects/work_table.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kOncePerTurnPairs = 17;

// Whole hundredths, rounded down: at 60 steps a second, 31 frames would give 51.
int HundredthsOf(int frames) { return frames * 100 / engine::kStepsPerSecond; }

bool IsPlainEffect(int efe_no) { return std::abs(efe_no) < kFirstAreaEffect; }

bool IsSlotInUse(const gameSystem& game, int slot) {
  return game.shared_data.efe_buff_data_efe_no[slot] != kNoEffect;
}

void ClaimForThisTurn(gameSystem& game, int efe_no, int wait, int mode) {
  one_draw_efe_no_set(game, efe_no, wait);
  // `mode` is the battler number plus 1, so 0 stands for no battler and touches no wait time.
  if (mode >= 1 && mode <= kMaxBattlers) game.gameLibWork.btl_req_wait_time[mode - 1] = 0;
}

EffectPoint WithOffset(const GameLib& app, EffectPoint point) {
  for (size_t axis = 0; axis < point.size(); ++axis) point[axis] += app.efe_ofs_pos[axis];
  return point;
}

// Where an effect plays. `anchor` moves to the battler's centre if the effect asks for that.
EffectPoint PlaceLinked(gameSystem& game, int efe_no, EffectPoint& anchor, int mode, int area) {
  // The anchor is the caller's, so once an entry of a linked effect has moved it to the centre
  // bone, the entries after it start from there as well. The area correction works on a copy and
  // does not add up.
  if (efe_pos_hosei_chk(game, mode - 1, efe_no)) anchor = game.gameLibWork.efe_pos;
  EffectPoint point = anchor;
  pos_mov_efe_chk(game, efe_no, area, point);
  return WithOffset(game.gameLibWork, point);
}

// Waiting effects stand still while a story scene is shown over the battle.
bool AreWaitsFrozen(const GameLib& app) {
  if (!app.isBtlBack) return app.isScenarioMode;
  return app.dungeonPha == LabyrinthStep::kEvent && app.gamPha == Phase::kField;
}

void SpawnSlot(gameSystem& game, int slot) {
  const auto& shared = game.shared_data;
  // Others may have acted since the request was made, so the actor of that time is put back before
  // the spawn.
  BtlEffectRequestInit(game, game.kp_now_act_ply_obj[slot], game.kp_now_act_ply_obj_idx[slot],
                       game.kp_now_ply_motion_name[slot], game.kp_now_act_ply_pos[slot],
                       game.kp_now_act_ply_scale[slot]);
  const int efe_no = shared.efe_buff_data_efe_no[slot];
  const int mode = game.efe_buff_data_mode[slot];
  // Effects of party members are turned round and mirrored, unless their number is listed as one
  // to leave alone. Modes 1 to `btl_ply_max` are the party's.
  const bool mirrored =
      mode != 0 && mode <= game.gameLibWork.btl_ply_max && !IsListed(efe_non_hanten_tbl, efe_no);
  efe_particle_set_sub(game, efe_no, shared.efe_buff_data_x[slot] / 100.f,
                       shared.efe_buff_data_y[slot] / 100.f, shared.efe_buff_data_z[slot] / 100.f,
                       mirrored ? 0 : 180, mirrored ? -1 : 1, game.efe_buff_data_size[slot],
                       game.efe_buff_data_mk_wait[slot] / -100.f, game.efe_buff_hatudou_pos[slot],
                       game.efe_buff_target_pos[slot], {}, mode, game.efe_buff_data_mo_flg[slot],
                       0);
  // The slot keeps its number after the spawn and so remains in use; this flag is what stops a
  // second spawn.
  game.efe_request_end_flg[slot] = true;
  --game.requestEfectCounter;
}

}  // namespace

int efe_req(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait, int actMode,
            float size, engine::Vec3 tag, engine::Vec3 tag2, int mo_flg) {
  auto& shared = game.shared_data;
  auto& numbers = shared.efe_buff_data_efe_no;
  const int slot = static_cast<int>(std::ranges::find(numbers, kNoEffect) - numbers.begin());
  if (slot == kEffectSlots) {
    // The request is dropped here, and the flag lets `EfeAllClearChk` empty the whole buffer
    // later.
    game.efe_clear_flg = true;
    return -1;
  }
  numbers[slot] = efe_no;
  shared.efe_buff_data_x[slot] = x;
  shared.efe_buff_data_y[slot] = y;
  shared.efe_buff_data_z[slot] = z;
  game.efe_buff_data_mode[slot] = mode;
  game.efe_buff_data_mk_wait[slot] = wait;
  game.efe_buff_hatudou_pos[slot] = tag;
  game.efe_buff_target_pos[slot] = tag2;
  game.efe_buff_data_size[slot] = size;
  game.efe_buff_data_act_mode[slot] = actMode;
  game.efe_buff_data_mo_flg[slot] = mo_flg;
  game.efe_request_end_flg[slot] = false;

  // The actor is copied from the current values, so `BtlEffectRequestInit` has to be called before
  // the request if they are to be the right ones.
  game.kp_now_act_ply_obj_idx[slot] = game.now_act_ply_obj_idx;
  game.kp_now_act_ply_obj[slot] = game.now_act_ply_obj;
  game.kp_now_ply_motion_name[slot] = game.now_ply_motion_name;
  game.kp_now_act_ply_pos[slot] = game.now_act_ply_pos;
  game.kp_now_act_ply_scale[slot] = game.now_act_ply_scale;

  ++shared.effect_req_cnt;
  // Numbers from kFirstUncountedEffect on do not hold up `efe_control`, which waits for this
  // counter to fall to 0.
  if (efe_no < kFirstUncountedEffect) ++game.req_efe_idx;
  ++game.requestEfectCounter;
  return slot;
}

int effect_request_sub(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                       float size, int /*act_mode*/, engine::Vec3 tag, engine::Vec3 tag2,
                       int sLayer, int mo_flg) {
  if (!IsPlainEffect(efe_no)) {
    // Negative numbers go to the area form, which takes the sign as a mark for effects to be
    // played once. Both forms receive `sLayer` as their area.
    const auto request = efe_no >= kFirstLinkedEffect ? ani_link_req : ani_link_req2;
    return request(game, efe_no, x, y, z, mode, wait, size, tag, tag2, sLayer, mo_flg);
  }
  auto& app = game.gameLibWork;
  EffectPoint at{x, y, z};
  // The pending offset is applied and used up only by a centred effect; any other plays at the
  // given point.
  if (efe_pos_hosei_chk(game, mode - 1, efe_no)) {
    at = WithOffset(app, app.efe_pos);
    app.efe_ofs_pos = {};
  }
  return efe_req(game, efe_no, at[0], at[1], at[2], mode, wait, 0, size, tag, tag2, mo_flg);
}

int effect_request(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                   float size, engine::Vec3 tag, engine::Vec3 tag2, int sLayer, int mo_flg) {
  return effect_request_sub(game, efe_no, x, y, z, mode, wait, size, 0, tag, tag2, sLayer, mo_flg);
}

int effect_request2(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                    float size, engine::Vec3 tag, engine::Vec3 tag2, int mo_flg, int sLayer) {
  const int slot =
      effect_request(game, efe_no, x, y, z, mode, wait, size, tag, tag2, sLayer, mo_flg);
  DoNotAwait(game, slot);
  return slot;
}

int effect_request3(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                    float size, engine::Vec3 tag, engine::Vec3 tag2, int mo_flg, int sLayer) {
  if (!IsPlainEffect(efe_no))
    return effect_request2(game, efe_no, x, y, z, mode, wait, size, tag, tag2, mo_flg, sLayer);
  // A plain effect goes straight into the buffer, so it plays exactly at the given point, without
  // the move to the centre bone.
  const int slot = efe_req(game, efe_no, x, y, z, mode, wait, 0, size, tag, tag2, mo_flg);
  DoNotAwait(game, slot);
  return slot;
}

// Requests every entry of a linked animation, leaving out those already claimed with the same
// wait. The result is the slot of the last entry requested, or -1 if there was none or that one
// found no room.
int ani_link_req(gameSystem& game, int ani_no, int x, int y, int z, int mode, int wait, float size,
                 engine::Vec3 tag, engine::Vec3 tag2, int area, int mo_flg) {
  EffectPoint anchor{x, y, z};
  int slot = -1;
  for (const auto& link : SkillWorkOf(game, ani_no - kFirstLinkedEffect).anime_link) {
    const int efe_no = std::abs(link.efeID);
    if (one_draw_efe_chk(game, efe_no, link.wait)) continue;
    // A negative number marks an entry to be played once. Without `mo_flg` it is left out and not
    // claimed, so a later request that has the flag can still play it.
    if (link.efeID < 0) {
      if (!mo_flg) continue;
      ClaimForThisTurn(game, efe_no, link.wait, mode);
    }
    const EffectPoint at = PlaceLinked(game, efe_no, anchor, mode, area);
    // A negative link wait is in frames and ignores the caller's: -12 is stored as 12. Any other
    // is in hundredths and is added to the caller's frames: 20 with 30 frames, at 60 steps a
    // second, is stored as -(20 + 50) = -70.
    const int stored_wait = -(link.wait < 0 ? link.wait : link.wait + HundredthsOf(wait));
    slot =
        efe_req(game, efe_no, at[0], at[1], at[2], mode, stored_wait, 0, size, tag, tag2, mo_flg);
  }
  // Cleared after the loop, because all entries share the same offset.
  game.gameLibWork.efe_ofs_pos = {};
  return slot;
}

int ani_link_req2(gameSystem& game, int ani_no, int x, int y, int z, int mode, int wait, float size,
                  engine::Vec3 tag, engine::Vec3 tag2, int area, int mo_flg) {
  const int efe_no = std::abs(ani_no) - kFirstAreaEffect;
  if (one_draw_efe_chk(game, efe_no, 0)) return -1;
  if (ani_no < 0 && mo_flg == 1) ClaimForThisTurn(game, efe_no, 0, mode);
  EffectPoint anchor{x, y, z};
  const EffectPoint at = PlaceLinked(game, efe_no, anchor, mode, area);
  // The offset is already in `at`; clearing it keeps it from shifting the next effect.
  game.gameLibWork.efe_ofs_pos = {};
  return efe_req(game, efe_no, at[0], at[1], at[2], mode, -HundredthsOf(wait), 0, size, tag, tag2,
                 mo_flg);
}

bool one_draw_efe_chk(gameSystem& game, int no, int wait) {
  const auto& played = game.shared_data.one_draw_efe_idx;
  for (int pair = 0; pair < kOncePerTurnPairs; ++pair) {
    // Number and wait must both match, so the same effect may play again at another time within an
    // animation.
    if (played[2 * pair] == no && played[2 * pair + 1] == wait) return true;
  }
  return false;
}

void one_draw_efe_no_set(gameSystem& game, int no, int wait) {
  auto& played = game.shared_data.one_draw_efe_idx;
  for (int pair = 0; pair < kOncePerTurnPairs; ++pair) {
    if (played[2 * pair] != kNoEffect) continue;
    played[2 * pair] = no;
    played[2 * pair + 1] = wait;
    return;
  }
}

void draw_req_effect(gameSystem& game, int /*mode*/, int /*z_mode*/) {
  auto& app = game.gameLibWork;
  // Culling is on only while no effect is counted, awaited or not.
  if (game.gcamtblComp[1])
    game.gcamtblComp[1]->occlusion_culling = game.req_efe_idx == 0 && game.req_efe_idx2 == 0;
  if (game.requestEfectCounter == 0) return;
  // Set again below if some slot still counts frames, so it tells the state after this step.
  app.efe_req_wait_chk = false;
  for (int slot = 0; slot < kEffectSlots; ++slot) {
    if (!IsSlotInUse(game, slot) || game.efe_request_end_flg[slot]) continue;
    int16_t& wait = game.efe_buff_data_mk_wait[slot];
    // A wait of 0 passes even while frozen; delays in hundredths are held back too, since they are
    // not 0.
    if (wait != 0 && AreWaitsFrozen(app)) continue;
    // A negative wait is not counted here: the effect is spawned at once and carries its delay
    // with it.
    if (wait <= 0) {
      SpawnSlot(game, slot);
      continue;
    }
    // Must not fall below 0, as a negative value would be read as hundredths. A wait of 5 at speed
    // 2 goes 3, 1, 0, and the effect is spawned on the fourth call.
    wait = std::max(wait - static_cast<int>(game.ply_speed), 0);
    app.efe_req_wait_chk = true;
  }
}

void efe_control(gameSystem& game) {
  if (game.req_efe_idx >= 1) return;
  for (int slot = 0; slot < kEffectSlots; ++slot) {
    if (!IsSlotInUse(game, slot)) continue;
    // While effects that are not awaited still play, the slots stay as they are and the counters
    // below are not cleared; `efe_control` finishes the work in a later call.
    if (game.req_efe_idx2 > 0) {
      game.gameLibWork.battle_efe_idx = -1;
      break;
    }
    efe_kill(game, slot);
    game.req_efe_idx2 = 0;
  }
  game.req_efe_idx = 0;
  if (game.req_efe_idx2 > 0) return;
  game.requestEfectCounter = 0;
  game.cam_shake_flg = false;
}

// Frees a slot without touching any counter; its wait and its snapshot stay, as `efe_req` writes
// them anew.
void efe_init(gameSystem& game, int buff_no) {
  auto& shared = game.shared_data;
  shared.efe_buff_data_efe_no[buff_no] = kNoEffect;
  shared.efe_buff_data_x[buff_no] = 0;
  shared.efe_buff_data_y[buff_no] = 0;
  shared.efe_buff_data_z[buff_no] = 0;
  game.efe_buff_data_mode[buff_no] = 0;
  game.efe_buff_data_act_mode[buff_no] = 0;
  game.efe_buff_data_mo_flg[buff_no] = 1;
  game.efe_buff_data_size[buff_no] = 1;
  game.efe_request_end_flg[buff_no] = true;
}

void efe_kill(gameSystem& game, int buff_no) {
  // Allows the -1 of a failed request to be passed in.
  if (buff_no < 0 || buff_no >= kEffectSlots) return;
  efe_init(game, buff_no);
  if (game.shared_data.effect_req_cnt > 0) --game.shared_data.effect_req_cnt;
}

void efe_all_reset(gameSystem& game) {
  for (int slot = 0; slot < kEffectSlots; ++slot) efe_init(game, slot);
  game.shared_data.effect_req_cnt = 0;
  game.shared_data.efe_req_idx_start = 0;
}

void effect_work_init(gameSystem& game) { efe_all_reset(game); }

void EfeAllClearChk(gameSystem& game) {
  // The flag is taken and lowered in one step, so one overflow clears the buffer once. This resets
  // slots and counters, and does not destroy objects that were already spawned.
  if (!std::exchange(game.efe_clear_flg, false)) return;
  effect_work_init(game);
  game.requestEfectCounter = game.req_efe_idx = game.req_efe_idx2 = 0;
}

void MenuEffectDestroy(gameSystem& game) {
  if (game.req_efe_idx > 0) game.menuEfeAllDestroyFlg = true;
}

// Ends at most one object for each listed number per call, and tells whether it found any. A
// caller repeats it until the answer is false.
bool next_btl_efe_delete_wait(gameSystem& /*game*/) {
  bool found = false;
  for (const int efe_no : efe_use_tbl) {
    engine::SceneObject* effect = engine::FindObject(EffectObjectName(efe_no));
    found |= effect != nullptr;
    engine::Destroy(effect);
  }
  return found;
}

void BtlEffectRequestInit(gameSystem& game, engine::SceneObject* obj, int objIdx,
                          std::string_view motionName, engine::Vec3 pos, engine::Vec3 scale) {
  game.now_act_ply_obj = obj;
  game.now_act_ply_obj_idx = objIdx;
  game.now_ply_motion_name = motionName;
  game.now_act_ply_pos = pos;
  game.now_act_ply_scale = scale;
}

}  // namespace cathedrion
