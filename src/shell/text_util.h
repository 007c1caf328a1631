#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Building texts and names. Nothing here depends on the locale.
namespace cathedrion {

// A value as game text.
std::u16string ToText(int64_t value);
std::u16string ToText(float value);  // at most seven significant digits
std::u16string ToText(std::string_view utf8);
inline std::u16string ToText(std::u16string_view text) { return std::u16string(text); }
inline std::u16string ToText(char16_t character) { return std::u16string(1, character); }
template <std::integral T>
std::u16string ToText(T value) {
  return ToText(static_cast<int64_t>(value));
}

// Whether a view looks into the characters of `text`, as one taken of a reusable builder does.
bool IsViewOf(std::u16string_view view, const std::u16string& text);

// Decimal text padded on the left with zeros.
std::u16string ZeroFill(int self, int numberOfDigits);

// The same for the name of a file or an asset.
std::string ZeroFillName(int self, int numberOfDigits);

// Decimal text with exactly `keta` digits after the point, cut and not rounded.
std::u16string float_str_make(float num, int keta);

namespace StringUtils {

// Fills {n}, {n,width} and {n,width:ignored} with `arguments`; "{{" and "}}" are braces. A negative
// width aligns to the left. Throws std::invalid_argument for a malformed format.
std::u16string FormatTexts(std::u16string_view format, std::span<const std::u16string> arguments);

// FormatTexts of anything that ToText takes.
template <typename... Arguments>
std::u16string Format(std::u16string_view format, const Arguments&... arguments) {
  return FormatTexts(format,
                     std::array<std::u16string, sizeof...(arguments)>{ToText(arguments)...});
}

}  // namespace StringUtils

// The first element with the greatest key. Throws std::invalid_argument for an empty sequence.
template <typename Range, typename Selector>
auto MaxBy(const Range& source, Selector selector) {
  const auto best = std::ranges::max_element(source, {}, selector);
  if (best == std::ranges::end(source)) throw std::invalid_argument("MaxBy of an empty sequence");
  return *best;
}

}  // namespace cathedrion
