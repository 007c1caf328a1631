#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/stage/curve.h"

namespace engine {

// Something that a state of an animator does whenever it is entered.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void Read(const Data& /*settings*/) {}
  virtual void OnEnter(Animator& animator) = 0;
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

// Lets a state name a behaviour as `type`, for as long as this engine runs.
void RegisterStateBehaviour(std::string_view type, StateBehaviourFactory factory);

// A state machine, steered by named parameters, whose states move the objects below it.
class Animator : public Component {
 public:
  // The numbers are those that templates store.
  enum class ParameterKind { kFloat = 1, kInteger = 3, kBool = 4, kTrigger = 9 };

  struct Parameter {
    std::string name;
    ParameterKind kind;
    float value = 0;
  };

  struct StateInfo {
    std::string_view name;
    float length = 0;           // in seconds
    float normalized_time = 0;  // passes through the state so far
  };

  float speed = 1;

  // A parameter that the controller does not declare is ignored, and reads as zero.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  // A trigger stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  std::span<const Parameter> parameters() const { return parameters_; }

  StateInfo CurrentState() const;
  // Jumps into that state, or within the current one.
  void Play(std::string_view state, float seconds = 0);
  void SetStateTime(float seconds) { time_ = seconds; }
  // Back to the first state, with every parameter at zero. Deactivating the object does the same.
  void Rebind();

  void Read(const Data& settings) override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  // How far a bone is from its rest.
  struct Pose {
    Vec3 position, rotation, scale = kUnitScale;
    Color color = kWhite;
  };

  struct Bone {
    Handle<Transform> transform;
    Vec3 rest_position, rest_scale;
    Quat rest_rotation;
    bool is_moved = false, is_tinted = false;  // by any state
    Pose shown, faded_from;
  };

  struct Track {
    size_t bone;
    Curve position, rotation, scale, color;
  };

  struct State {
    std::string name;
    float length;
    bool loop;
    std::vector<Track> tracks;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  };

  struct Transition {
    std::vector<size_t> from;  // empty: from any other state
    size_t to;
    std::vector<std::pair<std::string, float>> conditions;
    bool at_end;
    float fade;
  };

  void ReadState(const Data& state);
  void ReadTrack(Transform& target, const Data& track, State& state);
  void ReadTransition(const Data& transition);
  size_t StateNamed(std::string_view name) const;
  bool IsDue(const Transition& transition) const;
  void Take(const Transition& transition);
  void Enter(size_t state, float fade);
  Pose PoseOf(size_t bone) const;
  static void Show(Bone& bone, const Pose& pose);

  std::vector<Parameter> parameters_;
  std::vector<Bone> bones_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  size_t state_ = 0;
  bool entered_ = false;  // the state's behaviours have run
  float time_ = 0, fade_time_ = 0, fade_length_ = 0;
};

}  // namespace engine
