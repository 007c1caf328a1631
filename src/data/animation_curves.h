#pragma once

#include "data/table_types.h"

namespace cathedrion {

// The curve numbers in use.
namespace curve {
constexpr int kMiddleLeg = 0;  // of a scripted move
constexpr int kEventCamera = 4;
constexpr int kOnlyLeg = 5;
constexpr int kFirstLeg = 6;
constexpr int kLastLeg = 7;
}  // namespace curve

// A point through which a curve passes; between two of them it is a cubic.
struct CurveKey {
  float time;
  float value;
  float slope;
};

// The keys of each curve, in time order.
extern const std::array<List<CurveKey>, 8> animation_curve_keys;

// The curves that pace scripted moves and the event camera.
struct AnimationCurveTable {
  static const std::array<List<CurveKey>, 8>& curves;

  // Curve `typeID` at time `value`; level outside its keys, and 0 for an unknown curve.
  static float GetValue(int typeID, float value);
};

}  // namespace cathedrion
