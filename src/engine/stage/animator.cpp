/*
 * Plays named states on bones at and below its object, moving between them by transitions that
 * test parameters. Read takes a controller, from the settings or a shared asset, and fills the
 * parameters, then the states with their tracks, then the transitions, which refer to states by
 * number. In a frame OnAnimate takes at most one transition, the first that is due, tells the
 * behaviours of a newly entered state, advances the time and shows a pose per bone. During a fade
 * that pose is blended from the one shown when the state was entered.
 */
#include "engine/stage/animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/data.h"
#include "engine/runtime.h"
#include "engine/system/clock.h"

namespace engine {
namespace {

constexpr float kDefaultFadeSeconds = 0.1f;

Animator::ParameterKind KindNamed(std::string_view name) {
  if (name == "trigger") return Animator::ParameterKind::kTrigger;
  if (name == "bool") return Animator::ParameterKind::kBool;
  return name == "int" ? Animator::ParameterKind::kInteger : Animator::ParameterKind::kFloat;
}

std::unique_ptr<StateBehaviour> ReadBehaviour(const Data& settings) {
  const std::string type = settings["type"].AsString();
  const auto& types = TheRuntime().behaviour_types;
  const auto factory = types.find(type);
  if (factory == types.end()) {
    NoteMissing("state behaviour " + type);
    return nullptr;
  }
  std::unique_ptr<StateBehaviour> behaviour = factory->second();
  behaviour->Read(settings);
  return behaviour;
}

// A bone that has spun round comes back by the short way.
Vec3 NearestAngles(Vec3 angles, Vec3 to) {
  const auto nearest = [](float angle, float goal) {
    // From 350 to 10 this starts at -10, a turn of 20 degrees rather than 340 back.
    return goal + std::remainder(angle - goal, 360.f);
  };
  return {nearest(angles.x, to.x), nearest(angles.y, to.y), nearest(angles.z, to.z)};
}

}  // namespace

void RegisterStateBehaviour(std::string_view type, StateBehaviourFactory factory) {
  TheRuntime().behaviour_types.insert_or_assign(std::string(type), std::move(factory));
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found != parameters_.end()) found->value = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found == parameters_.end() ? 0 : found->value;
}

Animator::StateInfo Animator::CurrentState() const {
  if (states_.empty()) return {};
  const State& state = states_[state_];
  // ReadState raises the length to at least kStepSeconds, for this division and the fmod in
  // PoseOf. The time of a looping state is not wrapped here: 2.5 seconds into a one second loop
  // give 2.5.
  return {state.name, state.length, time_ / state.length};
}

void Animator::Play(std::string_view state, float seconds) {
  const size_t number = StateNamed(state);
  if (number == states_.size()) return;
  if (number != state_) Enter(number, 0);
  // Enter sets the time to zero, so the start time goes in after it. A state that is already
  // current is only moved in time, without a new OnEnter.
  time_ = seconds;
}

void Animator::Rebind() {
  for (Parameter& parameter : parameters_) parameter.value = 0;
  Enter(0, 0);
}

void Animator::OnDisable() {
  // Turning off the component alone keeps its state; it starts over only when the object is
  // inactive in the scene.
  if (!object().IsActiveInScene()) Rebind();
}

void Animator::Read(const Data& settings) {
  // Holds the loaded data for as long as `controller` refers to it.
  std::optional<Data> shared;
  if (settings["controller"].is_string()) shared = LoadData(settings["controller"].AsString());
  const Data& controller = shared ? *shared : settings;

  const Data& declared = controller["parameters"];
  for (const std::string& name : declared.keys()) {
    parameters_.push_back({name, KindNamed(declared[name].AsString())});
  }
  for (const Data& state : controller["states"].items()) ReadState(state);
  for (const Data& transition : controller["transitions"].items()) ReadTransition(transition);
}

void Animator::ReadState(const Data& data) {
  State& state = states_.emplace_back(State{data["name"].AsString(),
                                            std::max(data["length"].AsFloat(1), kStepSeconds),
                                            data["loop"].AsBool()});
  // A controller serves many models, and not every model has every bone.
  for (const std::string& name : data["tracks"].keys()) {
    Transform* target = name == "." ? &transform() : transform().FindDescendant(name);
    if (target) ReadTrack(*target, data["tracks"][name], state);
  }
  for (const Data& settings : data["behaviours"].items()) {
    if (auto behaviour = ReadBehaviour(settings)) state.behaviours.push_back(std::move(behaviour));
  }
}

void Animator::ReadTrack(Transform& target, const Data& data, State& state) {
  const size_t number =
      std::ranges::find(bones_, &target, [](const Bone& bone) { return bone.transform.get(); }) -
      bones_.begin();
  // States share bones, so the rest pose is taken just once, the first time a track names this
  // transform.
  if (number == bones_.size()) {
    bones_.push_back({&target, target.local_position, target.local_scale, target.local_rotation});
  }
  const Ease ease = EaseNamed(data["ease"].AsString("easeInOutSine"));
  const Track& track = state.tracks.emplace_back(
      Track{number, Curve(data["position"], ease), Curve(data["rotation"], ease),
            Curve(data["scale"], ease), Curve(data["color"], ease)});
  // Gathered over the states: a bone that one state moves is written in all of them, even those
  // with no track for it, so it does not stay where the last state left it.
  bones_[number].is_moved |=
      !track.position.empty() || !track.rotation.empty() || !track.scale.empty();
  bones_[number].is_tinted |= !track.color.empty();
}

void Animator::ReadTransition(const Data& data) {
  const auto number_of = [this](const Data& name) {
    const size_t number = StateNamed(name.AsString());
    if (number == states_.size()) NoteMissing("state " + name.AsString() + " in " + object().name);
    return number;
  };
  // Without `when` a transition waits for the end of the state; with it, only the conditions count
  // unless `at_end` says otherwise.
  Transition transition{.to = number_of(data["to"]),
                        .at_end = data["at_end"].AsBool(!data["when"].exists()),
                        .fade = data["fade"].AsFloat(kDefaultFadeSeconds)};
  if (data["from"].is_string()) transition.from.push_back(number_of(data["from"]));
  // An unknown source stays in as a number that no state has. Were it dropped, the list could
  // become empty, which IsDue takes as any state.
  for (const Data& name : data["from"].items()) transition.from.push_back(number_of(name));
  for (const std::string& name : data["when"].keys()) {
    transition.conditions.emplace_back(name, data["when"][name].AsFloat());
  }
  // An unknown target is dropped here, since Enter stores the number unchecked and it then indexes
  // states_.
  if (transition.to < states_.size()) transitions_.push_back(std::move(transition));
}

size_t Animator::StateNamed(std::string_view name) const {
  return std::ranges::find(states_, name, &State::name) - states_.begin();
}

bool Animator::IsDue(const Transition& transition) const {
  const auto is_met = [this](const auto& condition) {
    // The match is exact, and an unknown parameter reads as 0.
    return GetFloat(condition.first) == condition.second;
  };
  if (!std::ranges::all_of(transition.conditions, is_met)) return false;
  // The time does not wrap in a looping state, so its end counts as reached from the first pass
  // onwards.
  if (transition.at_end && time_ + kTimeTolerance < states_[state_].length) return false;
  // A state that is listed as its own source may start over on any condition.
  if (!transition.from.empty()) return std::ranges::count(transition.from, state_) > 0;

  // Only a trigger starts a state over: a lasting condition would do so in every frame.
  return transition.to != state_ ||
         std::ranges::any_of(transition.conditions, [this](const auto& condition) {
           const auto parameter = std::ranges::find(parameters_, condition.first, &Parameter::name);
           return parameter != parameters_.end() && parameter->kind == ParameterKind::kTrigger;
         });
}

void Animator::Take(const Transition& transition) {
  // Triggers are used up, or they could fire again in the next frame; other kinds keep their
  // value.
  for (const auto& [name, value] : transition.conditions) {
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    if (parameter != parameters_.end() && parameter->kind == ParameterKind::kTrigger)
      parameter->value = 0;
  }
  Enter(transition.to, transition.fade);
}

void Animator::Enter(size_t state, float fade) {
  state_ = state;
  entered_ = false;
  time_ = fade_time_ = 0;
  fade_length_ = fade;
  // Takes the pose last shown, even halfway through another fade, so the new fade starts without a
  // jump.
  for (Bone& bone : bones_) bone.faded_from = bone.shown;
}

void Animator::OnAnimate() {
  if (states_.empty()) return;
  const auto due =
      std::ranges::find_if(transitions_, [this](const Transition& each) { return IsDue(each); });
  if (due != transitions_.end()) Take(*due);
  // Enter leaves OnEnter to this point, so a state that is left again before the next frame never
  // gets it.
  if (!std::exchange(entered_, true)) {
    for (const auto& behaviour : states_[state_].behaviours) behaviour->OnEnter(*this);
  }

  time_ += DeltaTime() * speed;
  fade_time_ += DeltaTime() * speed;
  for (size_t number = 0; number < bones_.size(); ++number) {
    Pose pose = PoseOf(number);
    // With a fade of 0.1, after 0.025 seconds the new pose counts for a quarter. A fade of 0 skips
    // the blend.
    if (fade_time_ < fade_length_) {
      const Pose& from = bones_[number].faded_from;
      const float t = fade_time_ / fade_length_;
      pose = {Lerp(from.position, pose.position, t),
              Lerp(NearestAngles(from.rotation, pose.rotation), pose.rotation, t),
              Lerp(from.scale, pose.scale, t), Lerp(from.color, pose.color, t)};
    }
    Show(bones_[number], pose);
  }
}

Animator::Pose Animator::PoseOf(size_t bone) const {
  const State& state = states_[state_];
  const auto track = std::ranges::find(state.tracks, bone, &Track::bone);
  if (track == state.tracks.end()) return {};
  const float time = state.loop ? std::fmod(time_, state.length) : time_;
  // Scale multiplies the rest scale, so an absent curve has to give one.
  return {track->position.VectorAt(time), track->rotation.VectorAt(time),
          track->scale.empty() ? kUnitScale : track->scale.VectorAt(time),
          track->color.ColorAt(time)};
}

void Animator::Show(Bone& bone, const Pose& pose) {
  bone.shown = pose;
  Transform* transform = bone.transform;
  if (!transform) return;
  if (bone.is_moved) {
    // Worked out from the rest pose, not the current one, so offsets do not pile up from frame to
    // frame.
    transform->local_position = bone.rest_position + pose.position;
    transform->local_rotation = bone.rest_rotation * FromEuler(pose.rotation);
    transform->local_scale = Scaled(bone.rest_scale, pose.scale);
  }
  if (Renderer* renderer = bone.is_tinted ? transform->object().Get<Renderer>() : nullptr) {
    renderer->color = pose.color;
  }
}

}  // namespace engine
