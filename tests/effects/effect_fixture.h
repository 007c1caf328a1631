/*
 * Prepares a game for effect tests and offers three ways to start an effect. Request puts one into
 * the request buffer, which Play then has to step; Make builds an object straight from component
 * JSON; Spawn sends the same kind of JSON through the spawner by way of the effect pool. The
 * constructor first fills the drawn-effect and bone indices with their "none" values, so a test
 * starts with no effect or bone on record.
 */
#pragma once

#include <string>

#include "battle/stage/camera_components.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "engine/scene/template.h"
#include "support/game_fixture.h"

namespace cathedrion {

class EffectTest : public GameTest {
 protected:
  EffectTest() {
    RegisterCameraComponents(game);
    game.shared_data.one_draw_efe_idx.fill(kNoEffect);
    app.btl74CenterBoneTransformIdx.fill(kNoBone);
    app.btl_ply_max = kPartySideSlots;
    app.sys_save[sys::kEffectVolume] = 50;
    app.sys_save[sys::kQuality] = quality::kHigh;
  }

  int Request(int efe_no, int wait = 0, int mode = 0, int mo_flg = 1) {
    return effect_request(game, efe_no, 0, 0, 0, mode, wait, 1, {}, {}, 0, mo_flg);
  }

  // Frames in which the request buffer is stepped.
  void Play(int frames = 1) {
    // The buffer is served before the engine steps, so an object created here is already in the
    // scene for the same frame's Step.
    while (frames-- > 0) {
      ++app.sysTim;
      efe_control(game);
      draw_req_effect(game);
      Step();
    }
  }

  static engine::SceneObject* CopyOf(int efe_no) {
    return engine::FindObject(EffectObjectName(efe_no));
  }

  static engine::TemplatePtr TemplateOf(const std::string& json) {
    return std::make_shared<engine::Template>("test", engine::Data::Parse(json).value());
  }

  // An object with these components.
  static engine::Handle<engine::SceneObject> Make(const std::string& components) {
    return engine::Instantiate(*TemplateOf(R"({"components": [)" + components + "]}"));
  }

  // The same through the spawner, from `kSource` to `kTarget`.
  engine::Handle<engine::SceneObject> Spawn(const std::string& components, float delay = 0,
                                            bool mo_flg = true, int line = 0) {
    // Slot 0 of the pool is overwritten on each call, so a later Spawn replaces the template of an
    // earlier one.
    app.poolEffectObject[0] = TemplateOf(R"({"components": [)" + components + "]}");
    app.poolEffectNo[0] = kOwnEffect;
    app.isPoolEffectLoad[0] = true;
    return efe_particle_set_sub(game, kOwnEffect, kTarget.x, kTarget.y, kTarget.z, 0, 1, 1, delay,
                                kSource, kTarget, {}, 0, mo_flg, line);
  }

  static constexpr int kOwnEffect = 2000;
  static constexpr engine::Vec3 kSource{4, 0, 10}, kTarget{-4, 0, 10};
};

// The 0.01 limits the whole distance, not the error on one axis. The object must not be null.
inline testing::AssertionResult IsAt(engine::SceneObject* object, engine::Vec3 expected) {
  const engine::Vec3 at = object->transform().Position();
  if (Distance(at, expected) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y << ", " << at.z;
}

}  // namespace cathedrion
