#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/base/math.h"

namespace engine {

// A read-only JSON value. What is absent, or of another type, reads as the fallback.
class Data {
 public:
  // Nothing when `text` is not JSON.
  static std::optional<Data> Parse(std::string_view text);

  // A member of an object, or an element of an array.
  const Data& operator[](std::string_view key) const;
  const Data& operator[](size_t index) const;
  // The elements of an array or the values of an object; and the object's keys, in the same order.
  std::span<const Data> items() const { return items_; }
  std::span<const std::string> keys() const { return keys_; }
  size_t size() const { return items_.size(); }

  bool exists() const { return kind_ != Kind::kNone; }
  bool is_number() const { return kind_ == Kind::kNumber; }
  bool is_string() const { return kind_ == Kind::kString; }
  bool is_array() const { return kind_ == Kind::kArray; }
  bool is_object() const { return kind_ == Kind::kObject; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  // From an array of numbers; one number stands for all components.
  Vec2 AsVec2(Vec2 fallback = {}) const;
  Vec3 AsVec3(Vec3 fallback = {}) const;
  // From "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
  Color AsColor(Color fallback = kWhite) const;

 private:
  friend struct DataBuilder;
  enum class Kind { kNone, kNumber, kString, kArray, kObject };

  Kind kind_ = Kind::kNone;
  double number_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Data> items_;
};

// The built-in resource `name`.json.
std::optional<Data> LoadData(std::string_view name, Need need = Need::kRequired);

}  // namespace engine
