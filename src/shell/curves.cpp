/*
 * Moves a point between two positions along easing curves. Apart from Linear, each public function
 * turns `t / totaltime` into a share of the way, bends it with a scalar shape and lets Between
 * place the point. The shapes are written in their ease-in form, from which Out and InOut build
 * the other two; the Back family takes its bent share from the engine instead. No state is kept
 * and nothing is clamped, so `t` belongs within 0 to `totaltime`, and `totaltime` must not be
 * zero.
 */
#include "shell/curves.h"

#include <cmath>
#include <numbers>

namespace cathedrion::Curve2D {
namespace {

// Each shape eases in from (0, 0) to (1, 1); the other two forms of a curve are its reflections.
float Quad(float u) { return u * u; }
float Cubic(float u) { return u * u * u; }
float Quart(float u) { return Quad(Quad(u)); }
float Quint(float u) { return Quart(u) * u; }
float Sine(float u) { return 1 - std::cos(u * std::numbers::pi_v<float> / 2); }
// Zero is a case of its own because the power gives 2^-10, about 0.001, there, and the motion
// would start with a small jump. Halfway, the result is 2^-5, about 0.031.
float Exp(float u) { return u == 0 ? 0 : std::exp2(10 * (u - 1)); }
// A share above 1 makes the root's argument negative and the result NaN.
float Circ(float u) { return 1 - std::sqrt(1 - u * u); }

// A cosine swing that grows with Exp and ends on a crest, so that u = 1 gives exactly 1. It dips
// below 0 on the way: at u = 0.85 the cosine is -1 and the result about -0.354.
float Elastic(float u) {
  constexpr float kPeriod = 0.3f;
  return Exp(u) * std::cos((u - 1) * 2 * std::numbers::pi_v<float> / kPeriod);
}

// Four parabolas measured in the time left, which touch 0 where left * 2.75 is 1, 2, 2.5 and 2.75.
// For u = 0.5 that product is 1.375, so the second arc answers 1 - (0.125² + 0.75) = 0.234.
float Bounce(float u) {
  const float left = 1 - u;
  // 7.5625 is 2.75 squared, which cancels the division: an arc peaks at 1 - `top` where left *
  // 2.75 equals `middle`.
  const auto arc = [&](float middle, float top) {
    return 1 - (7.5625f * Quad(left - middle / 2.75f) + top);
  };
  if (left < 1 / 2.75f) return arc(0, 0);
  if (left < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (left < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// At a share of 1 the sum could miss `max` by a rounding error, so `max` itself is returned.
// Shares outside 0 to 1 run past the ends, which Elastic and Back rely on.
Vec2 Between(Vec2 min, Vec2 max, float share) {
  return share == 1 ? max : min + (max - min) * share;
}

// Turns the shape half round about (0.5, 0.5): Quad at 0.25 becomes 1 - 0.75² = 0.4375.
float Out(auto shape, float u) { return 1 - shape(1 - u); }
// Each half runs the shape at double speed over half the way, and both meet at 0.5. Quad gives
// 0.125 at 0.25 and 0.875 at 0.75.
float InOut(auto shape, float u) { return u < 0.5f ? shape(2 * u) / 2 : 1 - shape(2 - 2 * u) / 2; }

}  // namespace

// Without Between, the last point may differ from `max` by rounding.
Vec2 Linear(float t, float totaltime, Vec2 min, Vec2 max) {
  return min + (max - min) * t / totaltime;
}

Vec2 QuadIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Quad(t / totaltime));
}

Vec2 QuadOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Quad, t / totaltime));
}

Vec2 QuadInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Quad, t / totaltime));
}

Vec2 CubicIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Cubic(t / totaltime));
}

Vec2 CubicOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Cubic, t / totaltime));
}

Vec2 CubicInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Cubic, t / totaltime));
}

Vec2 QuartIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Quart(t / totaltime));
}

Vec2 QuartOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Quart, t / totaltime));
}

Vec2 QuartInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Quart, t / totaltime));
}

Vec2 QuintIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Quint(t / totaltime));
}

Vec2 QuintOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Quint, t / totaltime));
}

Vec2 QuintInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Quint, t / totaltime));
}

Vec2 SineIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Sine(t / totaltime));
}

Vec2 SineOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Sine, t / totaltime));
}

Vec2 SineInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Sine, t / totaltime));
}

Vec2 ExpIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Exp(t / totaltime));
}

Vec2 ExpOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Exp, t / totaltime));
}

Vec2 ExpInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Exp, t / totaltime));
}

Vec2 CircIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Circ(t / totaltime));
}

Vec2 CircOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Circ, t / totaltime));
}

Vec2 CircInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Circ, t / totaltime));
}

Vec2 ElasticIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Elastic(t / totaltime));
}

// Shoots past `max` and swings around it: at 0.15 of the time the share is about 1.354.
Vec2 ElasticOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Elastic, t / totaltime));
}

Vec2 ElasticInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Elastic, t / totaltime));
}

Vec2 BackIn(float t, float totaltime, Vec2 min, Vec2 max, float s) {
  return Between(min, max, engine::EasedBack(engine::Ease::kInBack, t / totaltime, s));
}

Vec2 BackOut(float t, float totaltime, Vec2 min, Vec2 max, float s) {
  return Between(min, max, engine::EasedBack(engine::Ease::kOutBack, t / totaltime, s));
}

// InOut over a back shape with the plain `s` would overshoot less than this engine curve.
Vec2 BackInOut(float t, float totaltime, Vec2 min, Vec2 max, float s) {
  return Between(min, max, engine::EasedBack(engine::Ease::kInOutBack, t / totaltime, s));
}

Vec2 BounceIn(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Bounce(t / totaltime));
}

// First reaches `max` after 1 / 2.75 of the time, about 36 percent, then falls back three times.
Vec2 BounceOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, Out(Bounce, t / totaltime));
}

Vec2 BounceInOut(float t, float totaltime, Vec2 min, Vec2 max) {
  return Between(min, max, InOut(Bounce, t / totaltime));
}

}  // namespace cathedrion::Curve2D
