#pragma once

#include <string>
#include <vector>

#include "effects/components/model_animation.h"
#include "engine/stage/animator.h"

// What the states of a model's animator may do as they are entered.
namespace cathedrion {

enum class AnimatorParticleCreaterType { Create = 0, Delete = 1, On = 2, Off = 3 };

// Places, removes, shows or hides particles on every bone of the given names.
class AnimatorMultipleParticleCreater : public engine::StateBehaviour {
 public:
  struct SettingData {
    std::string boneName;
    engine::TemplatePtr particle;  // given by its resource name

    static SettingData From(const engine::Data& entry);
  };

  std::vector<SettingData> particle;
  AnimatorParticleCreaterType type{};
  bool topCameraUse = false;  // they are drawn on layer 2 instead of 1

  // The particle object of that name on a bone, or null.
  static engine::SceneObject* GetParticle(engine::SceneObject& bone, std::string_view name);

  void Read(const engine::Data& settings) override;
  void OnEnter(engine::Animator& animator) override;

 protected:
  void Apply(engine::SceneObject& bone, const engine::Template& source) const;
};

// The same for one particle on the first such bone. Here `Off` shows it, like `On`.
class AnimatorParticleCreater : public AnimatorMultipleParticleCreater {
 public:
  void Read(const engine::Data& settings) override;
  void OnEnter(engine::Animator& animator) override;
};

// Sets parameters on every animator of the model.
class AnimatorParametersChanger : public engine::StateBehaviour {
 public:
  std::vector<ChangeData> data;

  void Read(const engine::Data& settings) override;
  void OnEnter(engine::Animator& animator) override;
};

// Copies one parameter into another on each of them.
class AnimatorParametersCopy : public engine::StateBehaviour {
 public:
  std::string copyTargetName;    // written
  std::string copyDataBoneName;  // read

  void Read(const engine::Data& settings) override;
  void OnEnter(engine::Animator& animator) override;
};

}  // namespace cathedrion
