#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "effects/components/game_component.h"
#include "engine/stage/particles.h"
#include "engine/stage/text_mesh.h"

// What fits an effect to its depth, its screen and the language.
namespace cathedrion {

// Keeps an effect's sorting groups on the layers that suit its depth.
class SortEffect : public engine::Component {
 public:
  // The sorting layers of effects, from the back to the front.
  static constexpr std::array<std::string_view, 4> EffectLayerName = {"AllLowLayer", "Default",
                                                                      "TopLayer", "AllTopLayer"};

  void OnLateFrame() override;
};

// Sorts its object like the root of its tree.
class SortingGroupUpdater : public engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Handle<engine::SortingGroup> parent, group;
};

// Resizes its object's particles outside battles.
class MenuEfeSizeChg : public GameComponent {
 public:
  using GameComponent::GameComponent;

  float ChangeScale = 1;

  void Read(const engine::Data& settings) override {
    ChangeScale = settings["ChangeScale"].AsFloat(1);
  }
  void OnCreate() override;
};

// Chooses between a Japanese and an English setting.
class LanguageSetter : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void SetJPN() { Apply(true); }
  void SetENG() { Apply(false); }

  void OnStart() override;

 private:
  virtual void Apply(bool japan) = 0;
};

// The material of the renderer of that type on its object.
template <class Target>
class MaterialSetter : public LanguageSetter {
 public:
  using LanguageSetter::LanguageSetter;

  engine::MaterialPtr JPN, ENG;

  void SetMaterial(bool japan) {
    if (auto* renderer = object().template Get<Target>()) renderer->SetMaterial(japan ? JPN : ENG);
  }

  void Read(const engine::Data& settings) override {
    JPN = engine::ReadMaterial(settings["JPN"]);
    ENG = engine::ReadMaterial(settings["ENG"]);
  }

 private:
  void Apply(bool japan) override { SetMaterial(japan); }
};

using ParticleMaterialSetter = MaterialSetter<engine::ParticleSystem>;
using LettraMaterialSetter = MaterialSetter<engine::TextMesh>;

// The text of the text mesh on its object.
class TextSetter : public LanguageSetter {
 public:
  using LanguageSetter::LanguageSetter;

  std::u16string JPN, ENG;

  void SetText(bool japan);

  void Read(const engine::Data& settings) override;

 private:
  void Apply(bool japan) override { SetText(japan); }
};

// Holds numbers for whoever inspects the scene, and does nothing.
class DebDat : public engine::Component {
 public:
  std::vector<int> int_dat;
  std::vector<float> float_dat;
};

}  // namespace cathedrion
