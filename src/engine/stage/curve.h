#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/tween.h"

namespace engine {

// A number, vector or colour that changes over time, and holds before its first key and after
// its last.
class Curve {
 public:
  Curve() = default;
  // From [[time, value], ...] in the order of time; `ease` shapes each span between two keys.
  explicit Curve(const Data& keys, Ease ease = Ease::kLinear);

  bool empty() const { return keys_.empty(); }
  // A curve without keys answers with the fallback.
  float At(float time, float fallback = 0) const { return empty() ? fallback : Sample(time).r; }
  Vec3 VectorAt(float time) const;
  Color ColorAt(float time) const { return empty() ? kWhite : Sample(time); }

 private:
  struct Key {
    float time;
    Color value;  // four numbers that can be blended, whatever they mean
  };

  Color Sample(float time) const;

  std::vector<Key> keys_;
  Ease ease_ = Ease::kLinear;
};

// A number drawn afresh each time. Read from one number or from [low, high].
struct Range {
  float low = 0, high = 0;

  static Range Read(const Data& data, float fallback = 0);
  float Draw() const;
};

}  // namespace engine
