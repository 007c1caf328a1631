/*
 * Turns requests for effects into objects in the scene. The efe_particle_set functions record the
 * delay and size on the game, and the target if a battler is given, then hand a request to the
 * spawner held there, while make_particle2 passes its arguments to that spawner directly. Other
 * functions copy an effect from a template by name, place or move particles on the screen, or
 * hurry a looping effect to its end. The last one settles the counters for an effect that was
 * dropped.
 */
#include "effects/spawning.h"

#include <utility>

#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "effects/components/movers.h"
#include "effects/components/spawners.h"
#include "effects/counting.h"
#include "effects/work_table.h"
#include "engine/scene/template.h"
#include "engine/stage/particles.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

void NoteTarget(gameSystem& game, int battler, engine::Vec3 position) {
  const auto& app = game.gameLibWork;
  if (app.btl_chr_area[battler] != kNoArea) {
    // This call has to come before the position is read from efe_pos, which holds hundredths: 250
    // becomes 2.5.
    efe_pos_set(game, battler, anchor_mode::kHome);
    position = {app.efe_pos[0] / 100.f, app.efe_pos[1] / 100.f, app.efe_pos[2] / 100.f};
  }
  game.now_tag_pos = position;
  game.now_tag_obj = ModelIn(game, Btl74IdxGet(game, battler));
}

}  // namespace

engine::Handle<engine::SceneObject> efe_particle_set_sub(gameSystem& game, int no, float x, float y,
                                                         float z, float rot_y, float x_vec,
                                                         float size, float wait, engine::Vec3 tag,
                                                         engine::Vec3 tag2,
                                                         std::string_view par_name, int mode,
                                                         bool mo_flg, int sAreaY) {
  const engine::Vec3 position{x, y, z};
  game.req_efe_delay = wait;
  game.req_efe_size = size;
  // A mode from 1 up is a battler's index plus 1, and 0 means none. A value out of range becomes
  // 0, which keeps mode - 1 between 0 and kMaxBattlers - 1 wherever it is used below.
  if (mode < 0 || mode > kMaxBattlers) mode = 0;
  if (mode >= 1) NoteTarget(game, mode - 1, position);
  const bool on_top =
      mode >= 1 && game.gameLibWork.btl_chr_size[mode - 1] == size_class::kWholeSide;
  // Fields are filled by position, so their order must match SpawnRequest. The position goes in
  // twice, the second time where make_particle2 passes its mvec.
  const SpawnRequest request{no,    position, {size, size, size}, rot_y, x_vec,  tag,
                             tag2,  position, par_name,           mode,  mo_flg, sAreaY,
                             on_top};
  ParticleScript2& spawner = *game.particleReqObj;
  return IsLiteParticleReq(no) ? spawner.make_particle2_lite(request)
                               : spawner.make_particle2(request, EffectVolume(game));
}

engine::SceneObject* efe_particle_set(gameSystem& game, int no, float x, float y, float z,
                                      float rot_y, float x_vec, float size, float wait,
                                      engine::Vec3 tag, engine::Vec3 tag2,
                                      std::string_view par_name, int sAreaY) {
  // Mode 0 notes no target, so now_tag_pos and now_tag_obj keep their earlier values.
  return efe_particle_set_sub(game, no, x, y, z, rot_y, x_vec, size, wait, tag, tag2, par_name, 0,
                              true, sAreaY);
}

engine::SceneObject* make_particle2(gameSystem& game, int fNo, float x, float y, float z, float sx,
                                    float sy, float sz, float rot_y, float x_vec, engine::Vec3 tag,
                                    engine::Vec3 tag2, engine::Vec3 mvec, float vol,
                                    std::string_view par_name, int mode, bool mo_flg, int sAreaY,
                                    bool allTopFlg) {
  // Unlike efe_particle_set_sub, this records no delay, size or target on the game before it
  // spawns, so whatever was set earlier still stands.
  return game.particleReqObj->make_particle2({fNo,
                                              {x, y, z},
                                              {sx, sy, sz},
                                              rot_y,
                                              x_vec,
                                              tag,
                                              tag2,
                                              mvec,
                                              par_name,
                                              mode,
                                              mo_flg,
                                              sAreaY,
                                              allTopFlg},
                                             vol);
}

engine::SceneObject* SpawnLastingEffect(gameSystem& game, int efe_no, engine::Vec3 position) {
  return efe_particle_set(game, efe_no, position.x, position.y, position.z, 0, 1, 1, 0, {}, {}, {},
                          0);
}

void LoopEfeEnd(engine::SceneObject* efeObj) {
  if (!efeObj) return;
  for (auto* particles : efeObj->GetAllInTree<engine::ParticleSystem>()) {
    // The cycle now playing runs out at double speed and does not start again. The object itself
    // is not destroyed here, and a second call would double the speed once more.
    particles->playback_speed *= 2;
    particles->loop = false;
  }
}

engine::SceneObject* particle_obj_req(std::string_view fname) {
  const engine::TemplatePtr source = engine::LoadTemplate(fname);
  // The result is null when the template does not load, so callers must check it.
  return source ? engine::Instantiate(*source) : nullptr;
}

engine::SceneObject* particle_obj_req(gameSystem& game, std::string_view fname, float vol) {
  engine::SceneObject* copy = particle_obj_req(fname);
  if (copy) game.particleReqObj->SetVolume(GetParticleComponent(*copy), vol);
  return copy;
}

float EffectVolume(const gameSystem& game) {
  // The 50.f makes the division fractional: a setting of 50 gives 1200 / 50 / 100 = 0.24, where
  // whole numbers would give 0.
  return game.gameLibWork.sys_save[sys::kEffectVolume] * 24 / 50.f / 100;
}

void make_particle(gameSystem& /*game*/, float x, float y) {
  if (Wk.touch_particle) Wk.touch_particle->make_particle(x, y);
}

void PlaceScreenParticle(gameSystem& game, int efeID, int x, int y) {
  MoveEffect::CreateParticle(efeID, x, y, game.cam_layer);
}

void FlyScreenParticle(gameSystem& game, int efeID, int delayTime, int waitTime, int start_x,
                       int start_y, int end_x, int end_y, int moveTime) {
  // The particle appears at its start point and then gets the component that moves it. If none was
  // created, there is nothing to move.
  if (auto* particle = MoveEffect::CreateParticle(efeID, start_x, start_y, game.cam_layer))
    particle->Add<MoveEffect>()->Init(delayTime, waitTime, start_x, start_y, end_x, end_y,
                                      moveTime);
}

// No copy plays, so no end will settle its count, and which counter its requester raised is not
// known here: the one of its class is lowered while it is up, else the other, and neither below 0,
// so that a flow waiting for either goes on.
void UncountDroppedEffect(gameSystem& game, int efe_no) {
  const EffectClass effect_class = EffectWorkOf(game, efe_no).effect_class;
  if (effect_class == EffectClass::kUncounted) return;
  int32_t* own = &game.req_efe_idx;
  int32_t* other = &game.req_efe_idx2;
  // Just the pointers change places, and the counters keep their values.
  if (effect_class == EffectClass::kSecond) std::swap(own, other);
  // For a kSecond effect with req_efe_idx2 at 0 and req_efe_idx at 1, the choice falls on
  // req_efe_idx, which drops to 0. With both at 0 nothing changes.
  int32_t& counter = *own > 0 ? *own : *other;
  if (counter > 0) --counter;
}

}  // namespace cathedrion
