#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What the fixed tables are made of. A table declared `extern const` takes its values from the
// section of its name under content/ (see docs/content.md); none changes while the game runs.
namespace cathedrion {

using Text = std::u16string_view;    // one line shown to the player, markup unexpanded
using AssetName = std::string_view;  // of a file, an object, a bone or an animation

// A row, or a table, that has a length of its own.
template <typename T>
using List = std::span<const T>;

// A table that is shorter than the range of the numbers that index it.
template <typename T, std::size_t N>
struct ShortTable {
  std::array<T, N> rows{};
  T neutral{};  // read for every number without a row

  constexpr const T& operator[](int index) const {
    return index >= 0 && index < static_cast<int>(N) ? rows[index] : neutral;
  }
  constexpr std::size_t size() const { return N; }
};

// Whether a membership list holds `id`.
template <typename Ids, typename Id>
constexpr bool IsListed(const Ids& ids, Id id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A position or an offset, in the unit that its table gives.
struct TablePoint {
  int16_t x;
  int16_t y;
};

// A position, an offset or Euler angles in the 3D scene.
struct TableVector {
  float x;
  float y;
  float z;
};

// Holds once a script variable has reached a value.
struct VariableGate {
  int16_t variable;
  int16_t minimum;
};

// Where a 3D camera stands.
struct CameraPose {
  TableVector position;
  TableVector angles;
  float field_of_view;
};

// The sun of a map or of a battle background.
struct DirectionalLightRow {
  TableVector angles;
  float intensity;
  std::array<float, 3> colour;  // red, green, blue, 0 to 255
};

}  // namespace cathedrion
