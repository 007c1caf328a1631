/*
 * Turns the battle flow's wishes into requests for effects, numbers, messages, models and the
 * camera. Effects are counted in two places: `req_efe_idx` for those that the battle waits for and
 * `req_efe_idx2` for the rest, and `DoNotAwait` moves one from the first to the second. Heals and
 * damage pair an effect with a number that follows it. Model helpers test that the slot is loaded
 * before they touch its components.
 */
#include "battle/flow/presentation.h"

#include "battle/flow/phases.h"
#include "battle/hud/messages.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/camera_components.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/battle_tables.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "engine/base/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/stage/animator.h"
#include "shell/game_system.h"

namespace cathedrion {

// `at` refers to `efe_pos` itself, so it reads the position that `efe_pos_set` stores for this
// battler. The battler is handed on plus one: battler 0 goes out as 1.
int RequestEffectOn(gameSystem& game, int effect, int battler, int wait, bool with_sound,
                    int area) {
  const auto& at = game.gameLibWork.efe_pos;
  efe_pos_set(game, battler, 0);
  return effect_request_sub(game, effect, at[0], at[1], at[2], battler + 1, wait, 1.0f, 0, {}, {},
                            area, with_sound);
}

// A slot of -1 means that no effect was placed, so neither count may change; otherwise the awaited
// count would drop for an effect that does not exist.
void DoNotAwait(gameSystem& game, int slot) {
  if (slot == -1) return;
  --game.req_efe_idx;
  ++game.req_efe_idx2;
}

void PlayEffectOn(gameSystem& game, int effect, int battler, int wait, bool with_sound) {
  DoNotAwait(game, RequestEffectOn(game, effect, battler, wait, with_sound));
}

// Passing one `sounded` through a run of calls gives one sound for the group: the first effect
// plays with sound and the others without. The flag stays clear when effects are not shown.
void PlayStatusEffect(gameSystem& game, int effect, int battler, int wait, bool& sounded) {
  if (!IsBtlEffectDrawOk(game)) return;
  PlayEffectOn(game, effect, battler, wait, !sounded);
  sounded = true;
}

// A negative `battle_efe_idx` means that nothing is awaited. It is reset to -1 afterwards, so a
// second call cannot stop whatever takes that slot next.
void StopAwaitedEffect(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.battle_efe_idx >= 0) game.shared_data.efe_buff_data_efe_no[app.battle_efe_idx] = -1;
  app.battle_efe_idx = -1;
}

void ShowBanner(gameSystem& game, int effect, int wait) {
  draw_2d_req(game, effect, game.screen_ofx + 568, game.screen_ofy + 293, 3000, wait, true, 0, 0, 0,
              0);
}

void ShowMessage(gameSystem& game, std::u16string_view text, std::u16string_view more, int frames) {
  BtlMessageReq(game, text, more, frames, false);
}

// Heals go out as positive amounts and damage as negative ones. With a wait of 20, the effect
// starts at 20 and the number at 25.
void QueueHeal(gameSystem& game, int battler, int64_t amount, int wait) {
  BtlDamageReqCtrl(game, battler, amount, damage_kind::kPlain, kDamageNumberFrames,
                   wait + kNumberLag, false, 0);
  HealEfeReq(game, battler, wait);
}

// `amount` is passed in as a positive number; only the number request gets it negated, and the
// effect request takes it as it is.
void QueueDamage(gameSystem& game, int battler, int64_t amount, int kind, int wait) {
  BtlDamageReqCtrl(game, battler, -amount, kind, kDamageNumberFrames, wait + kNumberLag, false, 0);
  DamageEfeReq(game, battler, wait, amount);
}

void SetModelSpeed(gameSystem& game, int slot, float speed) {
  if (IsModelLoaded(game, slot) && game.obj_animator[slot]) game.obj_animator[slot]->speed = speed;
}

// The speed is set to `ply_speed` after the rebind, so a speed given earlier through
// `SetModelSpeed` does not outlast a restart.
void RestartModelAnimator(gameSystem& game, int slot) {
  if (IsModelLoaded(game, slot) && game.obj_animator[slot]) game.obj_animator[slot]->Rebind();
  SetModelSpeed(game, slot, game.ply_speed);
}

void SetModelActive(gameSystem& game, int slot, bool active) {
  if (IsModelLoaded(game, slot)) game.cobj3d_tbl[slot]->SetActive(active);
}

void SetModelDissolve(gameSystem& game, int slot, float level) {
  if (!IsModelLoaded(game, slot)) return;
  const auto& materials = game.obj_material[slot];
  // The first material list and the first renderer are both indexed below, so either one being
  // empty has to end the call here.
  if (materials.empty() || materials[0].empty() || game.obj_renderer[slot].empty()) return;
  materials[0][0]->SetFloat("_DissolveLevel", level);
  game.obj_renderer[slot][0]->materials = materials[0];
}

void DetachShadow(gameSystem& game, int slot) {
  if (IsModelLoaded(game, slot)) ReleaseFollowers(game, slot);
}

bool HasShadowObjects(gameSystem& game) {
  return !IsRealShadowDraw(game) && !game.gameLibWork.shadowOffBtlFlg;
}

void ReleaseEnemyModel(gameSystem& game, int enemy) {
  const int slot = model_slot::kFirstEnemy + enemy;
  // The textures are reached through the loaded model, so they go before the object is deleted.
  // Model, shadow and texture share one offset: enemy 2 uses the third place of each range.
  if (IsModelLoaded(game, slot) && !game.cobj_texture_non_load[slot])
    material_del_tex(game, slot, false);
  deleteSceneObjectRec(game, slot);
  if (HasShadowObjects(game)) deleteSceneObjectRec(game, model_slot::kFirstEnemyShadow + enemy);
  deleteTexRec(game, kFirstEnemyTexture + enemy);
}

void ApplyModelScale(gameSystem& game, int battler) {
  const auto& scale = game.gameLibWork.btl_chr_scale[battler];
  M_postScale(game, Btl74IdxGet(game, battler), scale[0], scale[1], scale[2]);
}

void ApplyModelColour(gameSystem& game, int battler, float alpha) {
  const auto& colour = game.gameLibWork.btl_chr_col[battler];
  g3d_col_set_chr_sub(game, battler, colour[0], colour[1], colour[2], alpha, 0, 0);
}

void StopPartyMotion(gameSystem& game, int battler, int motion) {
  BtlObjAnimationStop(game, Btl74IdxGet(game, battler), GDAT::anime_name_tbl[motion]);
}

void MoveCamera(gameSystem& game, engine::Vec3 to, int frames, int curve) {
  BtlObjPositionChgReq(game, kCameraObject, to, kBattleFieldOfView, frames, 0, curve);
}

// Without a camera transform this gives the zero vector, and `PlaceCamera` does nothing.
engine::Vec3 CameraPosition(gameSystem& game) {
  return game.camPosTrans ? game.camPosTrans->local_position : engine::Vec3{};
}

void PlaceCamera(gameSystem& game, engine::Vec3 position) {
  if (game.camPosTrans) game.camPosTrans->local_position = position;
}

}  // namespace cathedrion
