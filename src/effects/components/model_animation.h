#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/stage/animator.h"

namespace cathedrion {

// A value for a parameter of an animator.
struct ChangeData {
  using Kind = engine::Animator::ParameterKind;

  std::string ParameterName;
  Kind type{};
  float value = 0;

  static ChangeData From(const engine::Data& entry) {
    return {entry["ParameterName"].AsString(), static_cast<Kind>(entry["type"].AsInt()),
            entry["value"].AsFloat()};
  }

  void ApplyTo(engine::Animator& animator) const {
    switch (type) {
      case Kind::kFloat: return animator.SetFloat(ParameterName, value);
      case Kind::kInteger: return animator.SetInteger(ParameterName, static_cast<int>(value));
      case Kind::kBool: return animator.SetBool(ParameterName, value != 0);
      case Kind::kTrigger: return animator.SetTrigger(ParameterName);
    }
  }
};

// Gives an animator fixed parameters when it starts, and again whenever it is asked to.
class AnimatorParametersSetter : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  std::vector<ChangeData> data;

  void Init() {
    if (!animator) return;
    for (const ChangeData& entry : data) entry.ApplyTo(*animator);
  }

  void Read(const engine::Data& settings) override {
    const engine::Transform* holder = engine::FindInCopy(transform(), settings["animator"]);
    animator = holder ? holder->object().Get<engine::Animator>() : nullptr;
    for (const engine::Data& entry : settings["data"].items())
      data.push_back(ChangeData::From(entry));
  }
  void OnStart() override { Init(); }
};

// Tells a model's animator, as its parameter "time", how far its state was when this started.
class AnimatorUpdate : public engine::Component {
 public:
  engine::Handle<engine::Animator> Animator;
  engine::Animator::StateInfo stateInfo;
  float setTime = 0;  // the value last written

  void OnStart() override {
    Animator = object().GetInTree<engine::Animator>();
    if (Animator) stateInfo = Animator->CurrentState();
  }
  void OnFrame() override {
    if (!Animator || setTime == stateInfo.normalized_time) return;
    setTime = stateInfo.normalized_time;
    Animator->SetFloat("time", setTime);
  }
};

}  // namespace cathedrion
