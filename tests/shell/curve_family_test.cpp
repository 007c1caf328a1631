/*
 * Pins the easing curves and the small maths helpers to values worked out by hand. The curves
 * share one signature, so a single table drives them all through a function pointer; the helpers
 * are checked call by call, mainly at their rounding, clamping and overflow edges.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "shell/curves.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

using Curve = engine::Vec2 (*)(float, float, engine::Vec2, engine::Vec2);

TEST(CurveFamily, PennerCurvesAtKnownTimes) {
  // x runs over 100 units, so an expected x reads as the percentage of the way covered.
  const engine::Vec2 from = {0, 10}, to = {100, 30};
  // `t` is the time elapsed out of `total`. QuadIn at 1 of 2 gives 0.5 squared, or 25; QuadInOut
  // at 1 of 4 is that curve squeezed into the first half, or 12.5.
  const struct {
    const char* name;
    Curve curve;
    float t, total, x;
  } cases[] = {
      {"Linear", Curve2D::Linear, 1, 4, 25},
      {"QuadIn", Curve2D::QuadIn, 1, 2, 25},
      {"QuadInOut", Curve2D::QuadInOut, 1, 4, 12.5f},
      {"QuadInOut", Curve2D::QuadInOut, 3, 4, 87.5f},
      {"CubicIn", Curve2D::CubicIn, 1, 2, 12.5f},
      {"CubicOut", Curve2D::CubicOut, 1, 2, 87.5f},
      {"QuartIn", Curve2D::QuartIn, 1, 2, 6.25f},
      {"QuartOut", Curve2D::QuartOut, 1, 2, 93.75f},
      {"QuartInOut", Curve2D::QuartInOut, 1, 4, 3.125f},
      {"QuartInOut", Curve2D::QuartInOut, 3, 4, 96.875f},
      {"QuintIn", Curve2D::QuintIn, 1, 2, 3.125f},
      {"QuintOut", Curve2D::QuintOut, 1, 2, 96.875f},
      {"QuintInOut", Curve2D::QuintInOut, 1, 4, 1.5625f},
      {"QuintInOut", Curve2D::QuintInOut, 3, 4, 98.4375f},
      {"SineIn", Curve2D::SineIn, 1, 2, 29.289322f},
      {"SineOut", Curve2D::SineOut, 1, 2, 70.710678f},
      {"SineInOut", Curve2D::SineInOut, 1, 4, 14.644661f},
      {"SineInOut", Curve2D::SineInOut, 2, 4, 50},
      {"ExpIn", Curve2D::ExpIn, 1, 2, 3.125f},
      {"ExpOut", Curve2D::ExpOut, 1, 2, 96.875f},
      {"ExpInOut", Curve2D::ExpInOut, 1, 4, 1.5625f},
      {"ExpInOut", Curve2D::ExpInOut, 3, 4, 98.4375f},
      {"CircIn", Curve2D::CircIn, 1, 2, 13.397460f},
      {"CircOut", Curve2D::CircOut, 1, 2, 86.602540f},
      {"CircInOut", Curve2D::CircInOut, 1, 4, 6.698730f},
      {"CircInOut", Curve2D::CircInOut, 3, 4, 93.301270f},
      {"BounceOut", Curve2D::BounceOut, .2f, 1, 30.25f},
      {"BounceOut", Curve2D::BounceOut, .5f, 1, 76.5625f},
      {"BounceOut", Curve2D::BounceOut, .8f, 1, 94},
      {"BounceOut", Curve2D::BounceOut, .95f, 1, 98.453125f},
      {"BounceIn", Curve2D::BounceIn, .8f, 1, 69.75f},
      {"BounceInOut", Curve2D::BounceInOut, .1f, 1, 3},
      {"BounceInOut", Curve2D::BounceInOut, .6f, 1, 65.125f},
  };
  for (const auto& c : cases) {
    const engine::Vec2 at = c.curve(c.t, c.total, from, to);
    EXPECT_NEAR(at.x, c.x, 1e-3) << c.name << " " << c.t;
    // y covers 20 units while x covers 100, starting from 10, so both components must follow the
    // same progress.
    EXPECT_NEAR(at.y, 10 + c.x / 5, 1e-3) << c.name << " " << c.t;
  }
  // The ends must be met exactly. The bare exponential would begin at 100/2048, about 0.05,
  // instead of 0.
  EXPECT_EQ(Curve2D::ExpInOut(0, 4, from, to), from);
  EXPECT_EQ(Curve2D::ExpInOut(4, 4, from, to), to);
  EXPECT_EQ(Curve2D::ElasticOut(4, 4, from, to), to);
  EXPECT_EQ(Curve2D::ElasticInOut(4, 4, from, to), to);
}

TEST(MathsFamily, SpareMembers) {
  // The product is shifted right by 5 bits: 300 becomes 9, and -5 rounds down to -1.
  EXPECT_EQ(mulFX(3, 100), 9);
  EXPECT_EQ(mulFX(5, -1), -1);
  // 100000000 shifted by 5 is 3125000, which wraps to -20728 in 16 bits.
  EXPECT_EQ(mulFX(10000, 10000), -20728);
  EXPECT_EQ(sub_dis_get_light(0, 0, 3, -4), 3);
  EXPECT_EQ(sub_dis_get(7, 1, 0, 0), 4);
  EXPECT_FLOAT_EQ(toRadians(180), static_cast<float>(M_PI));
  EXPECT_FLOAT_EQ(toRadians(90), static_cast<float>(90.0 * M_PI / 180));
  EXPECT_EQ(absf(-2.5f), 2.5f);
  // The positive counterpart of INT_MIN does not fit in an int, so the result stays negative.
  EXPECT_EQ(j_abs(INT_MIN), INT_MIN);
  EXPECT_EQ(j_abs(-7), 7);
  // The fraction is clamped to 0 through 1, so the value never leaves the range between the two
  // ends.
  EXPECT_FLOAT_EQ(FloatValueLerp(10, 20, 1.5f), 20);
  EXPECT_FLOAT_EQ(FloatValueLerp(10, 20, -1), 10);
  EXPECT_FLOAT_EQ(FloatValueLerp(10, 20, .25f), 12.5f);
  EXPECT_FLOAT_EQ(BezieCurveValue(0, 10, 20, .5f), 10);
  // 16 fraction bits here: 3 times 0.5 is 1.5, stored as 3 << 15.
  EXPECT_EQ(fixmul(3 << 16, 1 << 15), 3 << 15);
  EXPECT_EQ(fixdiv(3 << 16, 2 << 16), 3 << 15);
  // 12 fraction bits here, with 4096 as one: 2 times 1.5 is 3, or 12288.
  EXPECT_EQ(fix_mul(8192, 6144), 12288);
  // The exact quotient is -1.5, which is cut towards zero.
  EXPECT_EQ(fix_div(-6, 4096 * 4), -1);
  EXPECT_EQ(math_log(1024), 10);
  EXPECT_EQ(math_log(-5), 0);
}

}  // namespace
}  // namespace cathedrion
