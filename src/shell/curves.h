#pragma once

#include "engine/base/math.h"
#include "engine/scene/tween.h"

// Penner's easing curves: the point at time `t` of `totaltime` on the way from `min` to `max`.
// The Back family overshoots by `s` (BackInOut by 1.525 times as much), on the engine's one back
// curve.
namespace cathedrion::Curve2D {

using engine::Vec2;
// Penner's usual overshoot for the Back family.
using engine::kBackOvershoot;

Vec2 Linear(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 QuadIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 QuadOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 QuadInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 CubicIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 CubicOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 CubicInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 QuartIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 QuartOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 QuartInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 QuintIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 QuintOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 QuintInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 SineIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 SineOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 SineInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 ExpIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 ExpOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 ExpInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 CircIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 CircOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 CircInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 ElasticIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 ElasticOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 ElasticInOut(float t, float totaltime, Vec2 min, Vec2 max);

Vec2 BackIn(float t, float totaltime, Vec2 min, Vec2 max, float s);
Vec2 BackOut(float t, float totaltime, Vec2 min, Vec2 max, float s);
Vec2 BackInOut(float t, float totaltime, Vec2 min, Vec2 max, float s);

Vec2 BounceIn(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 BounceOut(float t, float totaltime, Vec2 min, Vec2 max);
Vec2 BounceInOut(float t, float totaltime, Vec2 min, Vec2 max);

}  // namespace cathedrion::Curve2D
