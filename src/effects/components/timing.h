#pragma once

#include <vector>

#include "effects/components/game_component.h"
#include "engine/stage/curve.h"

// Delayed sounds and slow motion.
namespace cathedrion {

// Plays each sound of an effect once, after a delay of its own.
class SeWait : public engine::Component {
 public:
  static constexpr float kNotArmed = 99;

  std::vector<float> wait;     // for each audio source of the tree
  float pro_wait = kNotArmed;  // added to them all
  float set_vol = 0;
  float plyspd = 1;

  void Read(const engine::Data& settings) override;
  void OnFrame() override;
};

// Plays its object's sound several times.
class SeRepeat : public GameComponent {
 public:
  using GameComponent::GameComponent;

  int repeatNum = 0;
  float waitTime = 0;   // before the first
  float delayTime = 0;  // between two
  int repeatCount = 0;
  bool completed = false;

  // Starts over.
  void Init();

  void Read(const engine::Data& settings) override;
  void OnFrame() override;

 private:
  float waitCount = 0, delayCount = 0;
};

// A span of slow motion, and how far it has come.
struct SlowEffectData {
  float waitTime = 0, slowTime = 0;
  float slowSpeed = 1;  // the slowest time scale
  engine::Curve curve;  // how much of that applies, over the span
  float waitCount = 0, slowCount = 0;
  bool completed = false;

  static SlowEffectData From(const engine::Data& entry);
};

// Slows the scene in several spans; each one's wait begins when that of the one before is over.
class SlowEffects : public GameComponent {
 public:
  using GameComponent::GameComponent;

  std::vector<SlowEffectData> data;

  bool IsEnd() const;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  float deltaTime = 0;  // of the first frame: a span is counted in unslowed frames
};

// In one span.
class SlowEffect : public SlowEffects {
 public:
  using SlowEffects::SlowEffects;

  void Read(const engine::Data& settings) override { data = {SlowEffectData::From(settings)}; }
};

}  // namespace cathedrion
