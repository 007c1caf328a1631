#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// clang-format off
enum class Ease {
  kLinear,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInSine, kOutSine, kInOutSine,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
};
// clang-format on

// From a name such as "easeOutExpo"; any other name is linear.
Ease EaseNamed(std::string_view name);
// How far along the curve is at `t`, both from 0 to 1.
float Eased(Ease ease, float t);

// Penner's overshoot of the back curves, about a tenth of the way.
constexpr float kBackOvershoot = 1.70158f;
// The back curve at `t`, not clamped, in the form of `ease` (in, out or in-out, whatever its
// family; linear counts as in); the in-out form scales `overshoot` by 1.525.
float EasedBack(Ease ease, float t, float overshoot);

enum class TweenLoop { kOnce, kRepeat, kBackAndForth };

// A change over scaled time. Tweens are stepped after the tasks.
struct Tween {
  float seconds = 1;
  float delay = 0;
  Ease ease = Ease::kLinear;
  TweenLoop loop = TweenLoop::kOnce;
  std::function<void(float)> on_step;  // given the eased progress, from 0 to 1
  std::function<void()> on_end;
};

// A tween belongs to an object: it rests while that is inactive, and goes when that does.
void StartTween(SceneObject& owner, Tween tween);
// Moves `owner` from where it is along a smooth curve through `points`.
void StartPathTween(SceneObject& owner, std::vector<Vec3> points, Tween tween);

// Each acts on the tweens of `owner`, or with null on all.
void PauseTweens(const SceneObject* owner);
void ResumeTweens(const SceneObject* owner);
void StopTweens(const SceneObject* owner);
int CountTweens(const SceneObject* owner);

}  // namespace engine
