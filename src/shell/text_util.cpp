/*
 * Turns numbers and UTF-8 into UTF-16 text and fills numbered placeholders in formats. Numbers
 * become narrow strings first and pass through the UTF-8 overload of ToText at the end.
 * FormatTexts walks the format and leaves what stands between braces to FillPlaceholder.
 * RefuseFormat throws at the first malformed piece, so no partly filled text gets out.
 */
#include "shell/text_util.h"

#include <charconv>
#include <cstdlib>
#include <functional>

#include "engine/base/text.h"

namespace cathedrion {
namespace {

[[noreturn]] void RefuseFormat() { throw std::invalid_argument("malformed text format"); }

// Spaces are dropped wherever they stand, so "1 2" reads as 12. The number has to use up the whole
// text: an empty one, "1x" or a value too large for int is refused.
int ParseFormatNumber(std::u16string_view text) {
  std::string digits;
  for (const char16_t c : text) {
    if (c != u' ') digits += static_cast<char>(c);
  }
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) RefuseFormat();
  return value;
}

// `placeholder` is what stands between the braces.
std::u16string FillPlaceholder(std::u16string_view placeholder,
                               std::span<const std::u16string> arguments) {
  placeholder = placeholder.substr(0, placeholder.find(u':'));
  const size_t comma = placeholder.find(u',');
  const int index = ParseFormatNumber(placeholder.substr(0, comma));
  if (index < 0 || index >= std::ssize(arguments)) RefuseFormat();

  const std::u16string& text = arguments[index];
  if (comma == placeholder.npos) return text;
  const int width = ParseFormatNumber(placeholder.substr(comma + 1));
  // The width only adds: "abc" gets two spaces in front for 5, two behind for -5, and stays as it
  // is for 2.
  const std::u16string padding(std::max<ptrdiff_t>(std::abs(width) - std::ssize(text), 0), u' ');
  return width < 0 ? text + padding : padding + text;
}

std::string FloatText(float value) {
  std::array<char, 32> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 7);
  return {buffer.data(), result.ptr};
}

}  // namespace

std::u16string ToText(int64_t value) { return ToText(std::to_string(value)); }
std::u16string ToText(float value) { return ToText(FloatText(value)); }
std::u16string ToText(std::string_view utf8) { return engine::ToUtf16(utf8); }

bool IsViewOf(std::u16string_view view, const std::u16string& text) {
  // std::less also orders pointers into unrelated arrays, which the plain operator leaves
  // unspecified. Only the view's start is tested.
  const char16_t* const first = text.data();
  return !view.empty() && std::less_equal<const char16_t*>()(first, view.data()) &&
         std::less<const char16_t*>()(view.data(), first + text.size());
}

std::u16string ZeroFill(int self, int numberOfDigits) {
  return ToText(ZeroFillName(self, numberOfDigits));
}

std::string ZeroFillName(int self, int numberOfDigits) {
  std::string text = std::to_string(self);
  if (std::ssize(text) < numberOfDigits) text.insert(0, numberOfDigits - text.size(), '0');
  return text;
}

std::u16string float_str_make(float num, int keta) {
  std::string text = FloatText(num);
  // A whole number gets its point first, so that digits can be counted from it: 3 with two digits
  // becomes "3." and then 3.00, while 1.987 is cut to 1.98.
  if (text.find('.') == text.npos) text += '.';
  text.resize(text.find('.') + 1 + std::max(keta, 0), '0');
  return ToText(text);
}

std::u16string StringUtils::FormatTexts(std::u16string_view format,
                                        std::span<const std::u16string> arguments) {
  std::u16string text;
  while (!format.empty()) {
    size_t used = 1;
    // Doubled braces are tested before single ones, or "{{" would start a placeholder.
    if (format.starts_with(u"{{") || format.starts_with(u"}}")) {
      text += format.front();
      used = 2;
    } else if (format.front() == u'{') {
      const size_t close = format.find(u'}');
      if (close == format.npos) RefuseFormat();
      text += FillPlaceholder(format.substr(1, close - 1), arguments);
      used = close + 1;
    } else if (format.front() == u'}') {
      RefuseFormat();
    } else {
      text += format.front();
    }
    format.remove_prefix(used);
  }
  return text;
}

}  // namespace cathedrion
