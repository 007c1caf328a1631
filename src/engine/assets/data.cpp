/*
 * Parses JSON text into a tree of `Data` values that own their contents, and reads them back with
 * fallbacks instead of errors. `DataBuilder` copies the parsed tree once, after which the JSON
 * library's objects are no longer needed.
 */
#include "engine/assets/data.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Returned by reference for each failed lookup, so chained lookups such as `data["a"]["b"]` work
// even when "a" is absent.
const Data kAbsent;

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must stop exactly at the end, which rejects a text with a bad digit anywhere.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) return ColorFromRgb(static_cast<int>(bits));
  // The last two digits are alpha: "#11223380" gives colour 0x112233 and alpha 0x80, or 128.
  return ColorFromRgb(static_cast<int>(bits >> 8), bits & 255);
}

}  // namespace

struct DataBuilder {
  // A JSON null matches no branch and stays `kNone`, so it reads like an absent value.
  static Data From(const nlohmann::ordered_json& json) {
    Data data;
    if (json.is_boolean() || json.is_number()) {
      data.kind_ = Data::Kind::kNumber;
      data.number_ = json.is_boolean() ? json.get<bool>() : json.get<double>();
    } else if (json.is_string()) {
      data.kind_ = Data::Kind::kString;
      data.text_ = json.get<std::string>();
    } else if (json.is_structured()) {
      data.kind_ = json.is_object() ? Data::Kind::kObject : Data::Kind::kArray;
      data.items_.reserve(json.size());
      for (auto item = json.begin(); item != json.end(); ++item) {
        // Keys and items are pushed in step: `keys_[i]` names `items_[i]`, and lookup by key
        // relies on it.
        if (json.is_object()) data.keys_.push_back(item.key());
        data.items_.push_back(From(*item));
      }
    }
    return data;
  }
};

std::optional<Data> Data::Parse(std::string_view text) {
  const auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return DataBuilder::From(json);
}

const Data& Data::operator[](std::string_view key) const {
  // Arrays have no keys, so a key lookup on one finds nothing.
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? kAbsent : items_[found - keys_.begin()];
}

const Data& Data::operator[](size_t index) const {
  return index < items_.size() ? items_[index] : kAbsent;
}

bool Data::AsBool(bool fallback) const { return is_number() ? number_ != 0 : fallback; }

int Data::AsInt(int fallback) const {
  // The limit keeps the cast to 64 bits in range, and NaN fails it too. Larger values then wrap to
  // 32 bits: 4294967295 becomes -1.
  return is_number() && std::abs(number_) < 1e18 ? static_cast<int>(static_cast<int64_t>(number_))
                                                 : fallback;
}

float Data::AsFloat(float fallback) const {
  return is_number() ? static_cast<float>(number_) : fallback;
}

std::string Data::AsString(std::string_view fallback) const {
  return is_string() ? text_ : std::string(fallback);
}

Vec2 Data::AsVec2(Vec2 fallback) const {
  const Vec3 value = AsVec3({fallback.x, fallback.y});
  return {value.x, value.y};
}

Vec3 Data::AsVec3(Vec3 fallback) const {
  if (is_number()) return kUnitScale * AsFloat();
  const Data& self = *this;
  // Each component falls back separately, so [5] replaces x and keeps the fallback's y and z.
  return {self[0].AsFloat(fallback.x), self[1].AsFloat(fallback.y), self[2].AsFloat(fallback.z)};
}

Color Data::AsColor(Color fallback) const {
  if (is_string()) return ParseHexColor(text_).value_or(fallback);
  if (!is_array()) return fallback;
  const Data& self = *this;
  // In an array, missing colour components read as 0 and missing alpha as 1; `fallback` is not
  // used here.
  return {self[0].AsFloat(), self[1].AsFloat(), self[2].AsFloat(), self[3].AsFloat(1)};
}

}  // namespace engine
