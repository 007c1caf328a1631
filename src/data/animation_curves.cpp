/*
 * Evaluates a keyed curve by finding the two keys around a time and blending them with a cubic.
 */
#include "data/animation_curves.h"

#include <algorithm>

namespace cathedrion {
namespace {

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // Slopes are per unit of time, hence the factor span; the slope term vanishes at both keys.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slope * rest - to.slope * t);
}

}  // namespace

const std::array<List<CurveKey>, 8>& AnimationCurveTable::curves = animation_curve_keys;

float AnimationCurveTable::GetValue(int typeID, float value) {
  if (typeID < 0 || typeID >= std::ssize(curves)) return 0;
  const List<CurveKey> keys = curves[typeID];
  // Finds the first key strictly later, so span stays above zero even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, value, {}, &CurveKey::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Hermite(*(next - 1), *next, value);
}

}  // namespace cathedrion
