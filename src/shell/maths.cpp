/*
 * Does angle, root and interpolation maths, mostly in integers. search_deg4096 calls _atan2, which
 * divides y by x and leaves the arc tangent to _atan, all in units of BFIXED. sub_deg_get instead
 * uses get_sqrt to form a sine and looks that up in a table. Divisions by a variable go through
 * SafeDiv, so a zero divisor gives 0.
 */
#include "shell/maths.h"

#include <algorithm>
#include <numbers>

#include "data/startup_tables.h"

namespace cathedrion {
namespace {

constexpr int kFixedHalfPi = search_fixpi / 2;

// The whole degree, 0 to 90, whose 16.16 sine is nearest; a tie goes to the lower one.
int ArcSineDegrees(int32_t sine) {
  for (int degrees = 0; degrees < 90; ++degrees) {
    const int32_t below = GDAT::sin90_tbl[degrees];
    const int32_t above = GDAT::sin90_tbl[degrees + 1];
    if (below <= sine && sine <= above) return sine - below > above - sine ? degrees + 1 : degrees;
  }
  return 90;
}

}  // namespace

// The shift rounds down, while the division in fix_mul rounds towards zero: -1 times 1 gives -1
// here and 0 there.
int32_t fixmul(int64_t x, int64_t y) { return static_cast<int32_t>((x * y) >> 16); }
int32_t fixdiv(int64_t x, int64_t y) { return static_cast<int32_t>(SafeDiv(x * 65536, y)); }
int32_t fix_mul(int32_t x, int32_t y) { return static_cast<int32_t>(int64_t{x} * y / BFIXED); }

int32_t fix_div(int32_t x, int32_t y) {
  return static_cast<int32_t>(SafeDiv(int64_t{x} * BFIXED, y));
}

// Here 32 acts as 1.0: for 32 and 48, a1 is 256 and a2 is 384, so high is 256, low is 128 and the
// result is 384 / 8 = 48.
int32_t mulFX(int32_t a1w, int32_t a2w) {
  const int32_t a1 = a1w * 8;
  const int32_t a2 = a2w * 8;
  int32_t high = a2 / 256 * a1;
  if (high == 0 && a2 < 0) high = -a1;
  const int32_t low = (a2 & 0xF8) * (a1 / 16) / 16;
  return static_cast<int16_t>((high + low) / 8);
}

int32_t get_sqrt(int64_t r) {
  if (r <= 1) return static_cast<int32_t>(r);
  // Newton's steps fall from r until one no longer does. For 16 the guesses are 16, 8, 4 and 3,
  // and the next step, 4, is the answer.
  for (int64_t guess = r;;) {
    const int64_t next = (SafeDiv(r - 1, guess) + guess) / 2;
    if (next >= guess) return static_cast<int32_t>(next);
    guess = next;
  }
}

// Three terms of Lambert's continued fraction, which is only good within -1..1.
int32_t _atan(int32_t x) {
  // The reciprocal lies within -1..1, so the recursion goes one level deep.
  if (x > BFIXED) return kFixedHalfPi - _atan(fix_div(BFIXED, x));
  if (x < -BFIXED) return -kFixedHalfPi - _atan(fix_div(BFIXED, x));

  int32_t tail = 0;
  // Works from the innermost term outwards. For x = 4096 the tail becomes 5266, 2606 and 1126, and
  // the result is 3212, close to pi / 4 at 3217.
  for (int32_t n = 3 * BFIXED; n > 0; n -= BFIXED) {
    tail = fix_div(fix_mul(fix_mul(fix_mul(n, n), x), x), tail + fix_mul(2 * BFIXED, n) + BFIXED);
  }
  return fix_div(x, tail + BFIXED);
}

int32_t _atan2(int32_t y, int32_t x) {
  if (x == 0) return y == 0 ? 0 : y > 0 ? kFixedHalfPi : -kFixedHalfPi;
  if (x < 0 && y == 0) return search_fixpi;

  const int32_t slope = fix_div(y, x);
  if (y > 0) return _atan(slope) + (x < 0 ? search_fixpi : 0);
  return -_atan(-slope) - (x < 0 ? search_fixpi : 0);
}

int32_t search_deg4096(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  constexpr int kStep = search_fixpi * 100 / 2048;
  int32_t angle = _atan2((y2 - y1) * 10, (x2 - x1) * 10);
  if (angle < 0) angle += 2 * search_fixpi;
  // kStep is cut to 628, so an angle just under a full turn comes to 4098 and needs the cap.
  return std::min((angle * 100 + kStep / 2) / kStep, 4095);
}

int16_t sub_deg_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t dx = x2 - x1;
  const int64_t dy = y2 - y1;
  if (dx == 0 && dy == 0) return 0;

  // The rounded-down root is never below |dy|, so the sine stays within 65535 either way. With dx
  // = -30 and dy = 40 the root is 50, the sine 52428, the table angle 53 and the answer 233.
  const auto sine = static_cast<int32_t>(SafeDiv(dy * 65535, get_sqrt(dx * dx + dy * dy)));
  const int degrees = ArcSineDegrees(j_abs(sine));
  if (dy < 0) return static_cast<int16_t>(dx > 0 ? degrees : 180 - degrees);
  return static_cast<int16_t>((dx < 0 ? degrees + 180 : 360 - degrees) % 360);
}

int16_t ptn_sub_deg_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t old_vec) {
  enum : int16_t { kRight, kUp, kLeft, kDown };
  if (x1 == x2 && y1 == y2) return static_cast<int16_t>(old_vec);
  // An exact diagonal counts as horizontal.
  if (j_abs(x1 - x2) < j_abs(y1 - y2)) return y1 < y2 ? kDown : kUp;
  return x1 < x2 ? kRight : kLeft;
}

int32_t sub_dis_get(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return (j_abs(x2 - x1) + j_abs(y2 - y1)) / 2;
}

int32_t sub_dis_get_light(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return sub_dis_get(x1, y1, x2, y2);
}

int32_t math_log(int32_t dat) {
  int32_t halvings = 0;
  for (; dat > 1; dat /= 2) ++halvings;
  return halvings;
}

float toRadians(float f) { return static_cast<float>(f * std::numbers::pi / 180); }

float FloatValueLerp(float start, float end, float time) {
  return start + (end - start) * std::clamp(time, 0.0f, 1.0f);
}

float BezieCurveValue(float val, float val2, float val3, float t) {
  const float a = 1 - t;
  return (t * t) * val3 + ((a * a) * val + ((a + a) * t) * val2);
}

}  // namespace cathedrion
