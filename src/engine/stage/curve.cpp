/*
 * Reads key lists into curves whose values all sit in colour channels, so that numbers, vectors
 * and colours share one lookup by time, and draws random numbers from ranges.
 */
#include "engine/stage/curve.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/system/clock.h"

namespace engine {

Curve::Curve(const Data& keys, Ease ease) : ease_(ease) {
  for (const Data& key : keys.items()) {
    const float number = key[1].AsFloat();
    keys_.push_back({key[0].AsFloat(), key[1].AsColor({number, number, number, 1})});
  }
}

Vec3 Curve::VectorAt(float time) const {
  if (empty()) return {};
  const Color value = Sample(time);
  return {value.r, value.g, value.b};
}

Color Curve::Sample(float time) const {
  // Strictly later, so the span below is never zero long: with keys at 0, 1, 1 and 2, time 1
  // blends from the second key at 1 towards 2.
  const auto after =
      std::ranges::find_if(keys_, [time](const Key& key) { return key.time > time; });
  if (after == keys_.begin()) return after->value;
  if (after == keys_.end()) return keys_.back().value;
  const Key& before = *(after - 1);
  const float progress = (time - before.time) / (after->time - before.time);
  return LerpUnclamped(before.value, after->value, Eased(ease_, progress));
}

Range Range::Read(const Data& data, float fallback) {
  const Vec2 ends = data.AsVec2({fallback, fallback});
  return {ends.x, ends.y};
}

float Range::Draw() const { return low == high ? low : RandomRange(low, high); }

}  // namespace engine
