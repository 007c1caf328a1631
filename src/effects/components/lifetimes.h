#pragma once

#include <vector>

#include "effects/components/game_component.h"
#include "effects/counting.h"
#include "engine/stage/particles.h"
#include "engine/stage/trail.h"

// What ends an effect. Its main particle system is the first in its tree.
namespace cathedrion {

// Ends a first-class effect with its particles. It also gives them the request's size and delay.
class star2 : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

 protected:
  // Whether it has to end now, come what may.
  virtual bool IsCancelled() const { return false; }
  // It was the last effect that was waited for.
  virtual void OnLastEnded() {}

 private:
  void StepDelay();
  bool HasPlayedOut();

  engine::Handle<engine::ParticleSystem> ps;                 // the first of `d_ps`
  std::vector<engine::Handle<engine::ParticleSystem>> d_ps;  // all in its tree
  std::vector<engine::Handle<engine::TrailRenderer>> t_ren;
  bool t_render_flg = false;      // the trails have been shown
  float e_delay = 0, d_time = 0;  // the delay, and how much of it has passed
  float e_size = 1;
  float now_time = 0;        // the playback time last seen
  int non_mov_time_cnt = 0;  // frames for which that has stood still
};

// The same in a menu, which may cut its effects short.
class menu_star : public star2 {
 public:
  using star2::star2;

 private:
  bool IsCancelled() const override;
  void OnLastEnded() override;
};

// Ends an effect with its particles, and nothing more.
class ParticleLifetime : public GameComponent {
 public:
  void OnStart() override;
  void OnFrame() override;

 protected:
  ParticleLifetime(gameSystem& game, EffectClass effect_class)
      : GameComponent(game), effect_class_(effect_class) {}

 private:
  EffectClass effect_class_;
  engine::Handle<engine::ParticleSystem> ps;
};

// For a second-class effect.
class star3 : public ParticleLifetime {
 public:
  explicit star3(gameSystem& game) : ParticleLifetime(game, EffectClass::kSecond) {}
};
using star4 = star3;

// For an uncounted one, whose sounds follow the volume option.
class starSclipt : public ParticleLifetime {
 public:
  explicit starSclipt(gameSystem& game) : ParticleLifetime(game, EffectClass::kUncounted) {}

  void OnStart() override;
};

// For a sparkle on the topmost 2D layer, which is cleared for screenshots.
class star : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Handle<engine::ParticleSystem> ps;
  bool isPsNull = true;  // its object has no particle system
};

// Keeps a whole effect on that layer for as long as it plays.
class passiveCtrl : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void OnFrame() override;
};

// Destroys its object after a time.
class EfeEndReq : public engine::Component {
 public:
  float wait = 0;  // 0: never
  float time = 0;
  float plyspd = 1;

  void Read(const engine::Data& settings) override { wait = settings["wait"].AsFloat(); }
  void OnFrame() override;
};

}  // namespace cathedrion
