/*
 * Runs timed changes that belong to scene objects, with their easing curves and smooth paths.
 * StartTween adds an entry to the runtime's list; TweenList::Step then advances it, turns its time
 * into progress, eases that and hands it to on_step. An entry with an empty owner has ended:
 * stopping or finishing only clears the owner, and the end of Step erases such entries. That lets
 * callbacks start and stop tweens while the list is being walked.
 */
#include "engine/scene/tween.h"

#include <array>
#include <cmath>

#include "engine/runtime.h"
#include "engine/system/clock.h"

namespace engine {
namespace {

struct EaseFamily {
  std::string_view name;
  float (*ease_in)(float);  // null for the back curves, which take their overshoot
};

// In the order of Ease, where each has three forms: in, out, and both.
constexpr std::array<EaseFamily, 6> kEaseFamilies{{
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Expo", [](float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", nullptr},
}};
constexpr std::array<std::string_view, 3> kEaseForms{"easeIn", "easeOut", "easeInOut"};

constexpr int kInOutForm = 2;

// The curve in the form `form` of kEaseForms, from the shape of its in form.
float InForm(int form, float t, auto ease_in) {
  // Out is the in curve turned round: quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375. In-out gives
  // each half of the time to one of them, so quad is 0.125 at 0.25 and 0.875 at 0.75.
  switch (form) {
    case 0: return ease_in(t);
    case 1: return 1 - ease_in(1 - t);
    default: return t < 0.5f ? ease_in(2 * t) / 2 : 1 - ease_in(2 - 2 * t) / 2;
  }
}

// A Catmull-Rom curve, which gives each span between two points the same time.
Vec3 AlongPath(const std::vector<Vec3>& points, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  // With four points, progress 0.5 is 1.5 spans: span 1, t 0.5. The clamp keeps progress 1 in the
  // last span, with t 1, and lets the overshoot of a back curve run on past an end.
  const int span = std::clamp(static_cast<int>(progress * last), 0, std::max(last - 1, 0));
  const float t = progress * last - span;
  const Vec3 from = points[span], to = points[std::min(span + 1, last)];
  // The ends lack a neighbour, so one is made by carrying the span on in a straight line.
  const Vec3 before = span > 0 ? points[span - 1] : from * 2 - to;
  const Vec3 after = span + 2 <= last ? points[span + 2] : to * 2 - from;
  return from + 0.5f * t *
                    (to - before +
                     t * (2 * before - 5 * from + 4 * to - after +
                          t * (3 * (from - to) + after - before)));
}

float Progress(const Tween& tween, float time) {
  if (tween.seconds <= 0) return 1;
  const float passes = time / tween.seconds;
  switch (tween.loop) {
    case TweenLoop::kRepeat: return std::fmod(passes, 1.f);
    // 1.25 passes give 0.75, on the way back, where kRepeat gives 0.25.
    case TweenLoop::kBackAndForth: return 1 - std::abs(std::fmod(passes, 2.f) - 1);
    // Step ends a tween at progress 1, so rounding in the summed time must not leave it just
    // short.
    default: return time + kTimeTolerance >= tween.seconds ? 1 : passes;
  }
}

template <class Action>
void ForTweensOf(const SceneObject* owner, Action action) {
  for (TweenList::Entry& entry : TheRuntime().tweens.entries) {
    if (entry.owner && (!owner || entry.owner.get() == owner)) action(entry);
  }
}

}  // namespace

Ease EaseNamed(std::string_view name) {
  // Counts along the values of Ease, where linear is 0: easeOutExpo is family 3, form 1, so 3 * 3
  // + 1 + 1 = 11. Eased takes that apart again.
  int number = 0;
  for (const EaseFamily& family : kEaseFamilies) {
    for (const std::string_view form : kEaseForms) {
      ++number;
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return Ease{number};
    }
  }
  return Ease::kLinear;
}

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (ease == Ease::kLinear) return t;
  const int number = static_cast<int>(ease) - 1;
  const auto ease_in = kEaseFamilies[number / 3].ease_in;
  if (!ease_in) return EasedBack(ease, t, kBackOvershoot);
  return InForm(number % 3, t, ease_in);
}

float EasedBack(Ease ease, float t, float overshoot) {
  // Penner's in-out form overshoots 1.525 times as far, so that each half goes about as far out.
  constexpr float kInOutScale = 1.525f;
  const int form = std::max(static_cast<int>(ease) - 1, 0) % 3;
  const float s = form == kInOutForm ? overshoot * kInOutScale : overshoot;
  // Dips below 0 before it rises to 1: at u 0.5 with kBackOvershoot it is about -0.088.
  return InForm(form, t, [s](float u) { return u * u * ((s + 1) * u - s); });
}

void TweenList::Step(float seconds) {
  auto next = entries.begin();
  // The count is fixed up front, so tweens added by callbacks wait for the next step.
  for (size_t left = entries.size(); left > 0; --left) {
    Entry& entry = *next++;
    // The time of a resting tween stands still, so it later goes on from where it was.
    if (!entry.owner || entry.paused || !entry.owner->IsActiveInScene()) continue;
    const Tween& tween = entry.tween;
    entry.time += seconds;
    if (entry.time < tween.delay) continue;

    const float progress = Progress(tween, entry.time - tween.delay);
    if (tween.on_step) tween.on_step(Eased(tween.ease, progress));
    if (tween.loop != TweenLoop::kOnce || progress < 1) continue;
    // Cleared before on_end, so that CountTweens no longer counts this tween there.
    entry.owner = nullptr;
    if (tween.on_end) tween.on_end();
  }
  std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
}

void StartTween(SceneObject& owner, Tween tween) {
  TheRuntime().tweens.entries.push_back({&owner, std::move(tween)});
}

void StartPathTween(SceneObject& owner, std::vector<Vec3> points, Tween tween) {
  const Vec3 start = owner.transform().Position();
  // The path begins where the owner is, which also means AlongPath gets at least one point.
  if (points.empty() || points.front() != start) points.insert(points.begin(), start);
  // The bare reference to the owner holds because Step runs this only while the entry's handle is
  // set.
  tween.on_step = [&owner, points = std::move(points), also = std::move(tween.on_step)](float t) {
    owner.transform().SetPosition(AlongPath(points, t));
    if (also) also(t);
  };
  StartTween(owner, std::move(tween));
}

void PauseTweens(const SceneObject* owner) {
  ForTweensOf(owner, [](TweenList::Entry& entry) { entry.paused = true; });
}

void ResumeTweens(const SceneObject* owner) {
  ForTweensOf(owner, [](TweenList::Entry& entry) { entry.paused = false; });
}

void StopTweens(const SceneObject* owner) {
  ForTweensOf(owner, [](TweenList::Entry& entry) { entry.owner = nullptr; });
}

int CountTweens(const SceneObject* owner) {
  int count = 0;
  ForTweensOf(owner, [&count](const TweenList::Entry&) { ++count; });
  return count;
}

}  // namespace engine
