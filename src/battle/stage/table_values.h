#pragma once

#include <array>

#include "data/battle_tables.h"
#include "engine/base/math.h"

// The plain numbers of tables and battler arrays as the engine's types.
namespace cathedrion {

constexpr engine::Vec3 ToVec3(const TableVector& v) { return {v.x, v.y, v.z}; }
constexpr engine::Vec3 ToVec3(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

// The two halves of a row of `btl_chr_pos_dat`.
constexpr engine::Vec3 PositionOfPlace(const std::array<float, 6>& place) {
  return {place[0], place[1], place[2]};
}
constexpr engine::Vec3 AnglesOfPlace(const std::array<float, 6>& place) {
  return {place[3], place[4], place[5]};
}

// A row of `btl_chr_col` at an opacity.
constexpr engine::Color ToColor(const std::array<float, 3>& rgb, float alpha) {
  return {rgb[0], rgb[1], rgb[2], alpha};
}

}  // namespace cathedrion
