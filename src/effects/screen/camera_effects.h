#pragma once

#include <memory>
#include <span>

#include "data/shell_battle_tables.h"
#include "engine/stage/image_effects.h"

// Wrappers that switch the effects of the first layer's camera, and ramp their values.
namespace cathedrion {

struct gameSystem;

// The object of that camera, or null.
engine::SceneObject* EffectCamera(const gameSystem& game);

// Its component of that kind, or null.
template <class T>
T* GetCamera(const gameSystem& game) {
  const engine::SceneObject* camera = EffectCamera(game);
  return camera ? camera->Get<T>() : nullptr;
}

class Vortex;

// An entry of the list of running effects, `image_effect_list`.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;

  bool mode = false;      // the camera's effect is to be on
  int cnt = 0, time = 0;  // steps done, and in all
  float value = 0;        // what a step adds
  float param = 0;        // the value to reach
  bool endFlag = false;

  // `num` is on or off, the value to reach and the frames; what it lacks counts as 0.
  virtual void Init(std::span<const int> num);
  // One step.
  virtual void Run() {}

  // Steps the list, and drops the entries that have finished.
  static void Draw(gameSystem& game);
  static void Remove(gameSystem& game);
  // The list's one vortex, which is added if there is none.
  static Vortex& GetVortex(gameSystem& game);
};

// Only switches the camera's effect.
template <class Effect>
class SwitchedEffect : public ImageEffect {
 public:
  engine::Handle<Effect> effect;

  void SetEnabled(bool enabled) {
    if (effect) effect->SetEnabled(enabled);
  }

  void Init(std::span<const int> num) override {
    ImageEffect::Init(num);
    SetEnabled(mode);
    endFlag = true;
  }
};

// Also ramps one of its values, which commands give in units of 1 / kUnits.
template <class Effect, auto kValue, int kUnits>
class RampedEffect : public SwitchedEffect<Effect> {
 public:
  void Init(std::span<const int> num) override {
    SwitchedEffect<Effect>::Init(num);
    if (!this->effect) return;
    this->endFlag = false;
    this->param /= kUnits;
    this->value = this->time > 0 ? (this->param - Ramped()) / this->time : 0;
  }

  void Run() override {
    this->endFlag = !this->effect || this->cnt >= this->time;
    if (!this->effect) return;
    if (this->endFlag) {
      Ramped() = this->param;
      if (this->param == 0) this->SetEnabled(false);
    } else {
      Ramped() += this->value;
      ++this->cnt;
    }
  }

 private:
  float& Ramped() { return (*this->effect).*kValue; }
};

class SepiaTone : public SwitchedEffect<engine::SepiaEffect> {};
class InvertColor : public SwitchedEffect<engine::InvertEffect> {};
class Twirl : public RampedEffect<engine::TwirlEffect, &engine::TwirlEffect::angle, 1> {};
class Vortex : public RampedEffect<engine::VortexEffect, &engine::VortexEffect::angle, 1> {};

class Bloom : public RampedEffect<engine::BloomEffect, &engine::BloomEffect::intensity, 100> {
 public:
  // Takes all the settings, and switches it on.
  void DataSet(const BloomPreset& preset);
};

class Vignette
    : public RampedEffect<engine::VignetteEffect, &engine::VignetteEffect::intensity, 100> {
 public:
  // Likewise.
  void DataSet(float Vignetting, float BlurredCorners);
  float GetVignetting() const { return effect ? effect->intensity : 0; }
};

}  // namespace cathedrion
