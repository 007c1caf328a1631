#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Conversions between game text and the text of files and logs. Bad sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

// A number in decimal, with at least `digits` digits: ToText(-7, 3) is u"-007".
std::u16string ToText(int64_t value, int digits = 0);

// The whole of `text` as a number (blanks round it and a sign are allowed), or nothing.
std::optional<int> ParseInt(std::u16string_view text, int base = 10);
std::optional<int> ParseInt(std::string_view text, int base = 10);

// `text` with every `from` replaced by `to`.
std::u16string Replace(std::u16string_view text, std::u16string_view from, std::u16string_view to);

// The first `count` displayed characters. A surrogate pair, or a letter and its marks, is one.
std::u16string_view FirstTextElements(std::u16string_view text, int count);

// One argument of Format. It refers to the text that it was given, and does not copy it.
struct FormatArgument {
  enum class Kind { kInteger, kReal, kCharacter, kUtf16, kUtf8 };

  template <std::integral T>
  FormatArgument(T value) : kind(Kind::kInteger), integer(static_cast<int64_t>(value)) {}
  FormatArgument(char16_t value) : kind(Kind::kCharacter), integer(value) {}
  FormatArgument(double value) : kind(Kind::kReal), real(value) {}
  FormatArgument(std::u16string_view value) : kind(Kind::kUtf16), utf16(value) {}
  FormatArgument(std::string_view value) : kind(Kind::kUtf8), utf8(value) {}
  FormatArgument(const char16_t* value) : kind(Kind::kUtf16), utf16(value) {}
  FormatArgument(const char* value) : kind(Kind::kUtf8), utf8(value) {}

  Kind kind;
  int64_t integer = 0;
  double real = 0;
  std::u16string_view utf16;
  std::string_view utf8;
};

std::u16string FormatList(std::u16string_view pattern, std::span<const FormatArgument> arguments);

// Fills in "{index[,width][:style]}". A negative width pads on the right. Styles: "D3" or "000"
// (at least three digits), "X2" (hexadecimal), "N0" or "#,0" (thousands separated), "F1" (one
// decimal). "{{" and "}}" are braces. A placeholder that has no argument stays as it is.
template <class... Arguments>
std::u16string Format(std::u16string_view pattern, const Arguments&... arguments) {
  const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
  return FormatList(pattern, list);
}

// The same for asset names, paths and log lines: Format("efe/ef{0:D3}", number).
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return ToUtf8(Format(std::u16string_view(ToUtf16(pattern)), arguments...));
}

}  // namespace engine
