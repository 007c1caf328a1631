#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

// Fixed-point, angle and interpolation maths. Screen x grows to the right, y downwards.
namespace cathedrion {

constexpr int BFIXED = 4096;         // 1.0 in the fixed-point format of the angle maths
constexpr int search_fixpi = 12867;  // pi in that format

// Division that never traps: x / 0 is 0.
template <std::integral A, std::integral B>
constexpr auto SafeDiv(A x, B divisor) -> decltype(x / divisor) {
  if (divisor == 0) return 0;
  if constexpr (std::is_signed_v<B>) {
    if (divisor == -1) return -x;  // the lowest value would trap
  }
  return x / divisor;
}

// The remainder that goes with SafeDiv: x mod 0 is x.
template <std::integral A, std::integral B>
constexpr auto SafeMod(A x, B divisor) -> decltype(x % divisor) {
  return x - SafeDiv(x, divisor) * divisor;
}

// Absolute values; the lowest int stays itself.
constexpr int32_t j_abs(int32_t num) { return num < 0 ? -num : num; }
constexpr float absf(float num) { return num < 0 ? -num : num; }

// Product and quotient in 16.16 fixed point.
int32_t fixmul(int64_t x, int64_t y);
int32_t fixdiv(int64_t x, int64_t y);

// Product and quotient in units of BFIXED.
int32_t fix_mul(int32_t x, int32_t y);
int32_t fix_div(int32_t x, int32_t y);

// A coarse 8.8 product that keeps 16 bits.
int32_t mulFX(int32_t a1w, int32_t a2w);

// The square root, rounded down; `r` itself when that is 1 or less.
int32_t get_sqrt(int64_t r);

// Arc tangent in radians * BFIXED.
int32_t _atan(int32_t x);

// Angle of the vector (x, y) in radians * BFIXED, -pi to pi.
int32_t _atan2(int32_t y, int32_t x);

// Direction from point 1 to point 2 in 4096ths of a turn, clockwise from the right.
int32_t search_deg4096(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Direction from point 1 to point 2 in degrees, counter-clockwise from the right.
int16_t sub_deg_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Direction from point 1 to point 2: 0 right, 1 up, 2 left, 3 down; `old_vec` for equal points.
int16_t ptn_sub_deg_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t old_vec);

// Half the city-block distance between two points.
int32_t sub_dis_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t sub_dis_get_light(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The base-2 logarithm, rounded down; 0 for 1 or less.
int32_t math_log(int32_t dat);

// Degrees as radians.
float toRadians(float f);

// The value `time` of the way from `start` to `end`; `time` is clamped to 0..1.
float FloatValueLerp(float start, float end, float time);

// The quadratic Bezier curve over three control values, at `t`.
float BezieCurveValue(float val, float val2, float val3, float t);

}  // namespace cathedrion
