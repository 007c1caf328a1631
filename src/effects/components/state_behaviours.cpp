/*
 * Acts on a model when its animator enters a state. `Read` fills a behaviour from its settings
 * first; `OnEnter` then walks the tree of the animator's object and acts on what it finds. The
 * particle behaviours match bones by name and leave the rest to `Apply`, which knows an earlier
 * copy only by its object name. The parameter behaviours go through the animators of that tree and
 * write by way of `ChangeData`.
 */
#include "effects/components/state_behaviours.h"

#include "effects/components/game_component.h"
#include "effects/components/setters.h"
#include "engine/stage/particles.h"

namespace cathedrion {

auto AnimatorMultipleParticleCreater::SettingData::From(const engine::Data& entry) -> SettingData {
  return {entry["boneName"].AsString(), engine::LoadTemplate(entry["particle"].AsString())};
}

// Compares only objects that hold a particle system themselves, in the whole tree of the bone, and
// gives the first match.
engine::SceneObject* AnimatorMultipleParticleCreater::GetParticle(engine::SceneObject& bone,
                                                                  std::string_view name) {
  for (const auto* particles : bone.GetAllInTree<engine::ParticleSystem>(true)) {
    if (particles->object().name == name) return &particles->object();
  }
  return nullptr;
}

void AnimatorMultipleParticleCreater::Read(const engine::Data& settings) {
  particle = ReadRecords<SettingData>(settings["particle"]);
  // "type" names the behaviour itself.
  type = static_cast<AnimatorParticleCreaterType>(settings["action"].AsInt());
  topCameraUse = settings["topCameraUse"].AsBool();
}

void AnimatorMultipleParticleCreater::OnEnter(engine::Animator& animator) {
  for (engine::SceneObject* bone : animator.object().Tree(true)) {
    for (const SettingData& entry : particle) {
      if (entry.particle && entry.boneName == bone->name) Apply(*bone, *entry.particle);
    }
  }
}

// Entering the state again makes no second copy: `Create` does nothing once the particle is found,
// and the other actions do nothing while it is not.
void AnimatorMultipleParticleCreater::Apply(engine::SceneObject& bone,
                                            const engine::Template& source) const {
  using enum AnimatorParticleCreaterType;
  const std::string name = source.root()["name"].AsString();
  if (engine::SceneObject* placed = GetParticle(bone, name)) {
    if (type == Delete) engine::Destroy(placed);
    if (type == On || type == Off) placed->SetActive(type == On);
  } else if (type == Create) {
    placed = engine::Instantiate(source, &bone.transform());
    // `GetParticle` looks for this name next time; under another name the copy would not be found
    // and `Create` would add one more.
    placed->name = name;
    placed->SetLayerOfTree(topCameraUse ? 2 : 1);
    if (!placed->Get<SortingGroupUpdater>()) placed->Add<SortingGroupUpdater>();
  }
}

void AnimatorParticleCreater::Read(const engine::Data& settings) {
  AnimatorMultipleParticleCreater::Read(settings);
  // Here "particle" is a resource name and not a list, so the one entry comes from the settings
  // themselves and replaces what the base read.
  particle = {SettingData::From(settings)};
  if (type == AnimatorParticleCreaterType::Off) type = AnimatorParticleCreaterType::On;
}

void AnimatorParticleCreater::OnEnter(engine::Animator& animator) {
  // Needs `Read` to have run, since `front()` of an empty list is undefined.
  const SettingData& entry = particle.front();
  for (engine::SceneObject* bone : animator.object().Tree(true)) {
    if (entry.particle && entry.boneName == bone->name) return Apply(*bone, *entry.particle);
  }
}

void AnimatorParametersChanger::Read(const engine::Data& settings) {
  data = ReadRecords<ChangeData>(settings["data"]);
}

void AnimatorParametersChanger::OnEnter(engine::Animator& animator) {
  for (auto* each : animator.object().GetAllInTree<engine::Animator>()) {
    for (const ChangeData& entry : data) entry.ApplyTo(*each);
  }
}

void AnimatorParametersCopy::Read(const engine::Data& settings) {
  copyTargetName = settings["copyTargetName"].AsString();
  copyDataBoneName = settings["copyDataBoneName"].AsString();
}

void AnimatorParametersCopy::OnEnter(engine::Animator& animator) {
  for (auto* each : animator.object().GetAllInTree<engine::Animator>()) {
    for (const auto& parameter : each->parameters()) {
      if (parameter.name != copyTargetName || parameter.kind == ChangeData::Kind::kTrigger)
        continue;
      // `GetFloat` reads the source whatever the target's kind is; that kind goes along for the
      // write.
      ChangeData{copyTargetName, parameter.kind, each->GetFloat(copyDataBoneName)}.ApplyTo(*each);
    }
  }
}

}  // namespace cathedrion
