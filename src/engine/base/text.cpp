/*
 * Converts text between UTF-8 and UTF-16, reads and writes numbers, and fills the placeholders of
 * patterns. Both conversions read through TakeCodePoint, which shortens its view by at least one
 * unit per call, so their loops also end on malformed input. FormatList walks a pattern and hands
 * the inside of a brace pair to FillPlaceholder, which cuts it into index, width and style and
 * gets the text from FormatValue. No state is kept between calls.
 */
#include "engine/base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr int kMaxFieldWidth = 256;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Each takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a sequence, 0xC0 and 0xC1 could only begin an overlong one, and
  // leads above 0xF4 would pass 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks a sequence stays in the text and is read afresh: 0xC3 followed by 'A'
    // gives U+FFFD and then 'A'.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The least code that needs each number of trailing bytes. 0xE0 0x80 0x80 decodes to 0, which is
  // below 0x800, and is refused as overlong.
  constexpr std::array<char32_t, 4> kLeast{0, 0x80, 0x800, 0x10000};
  return code < kLeast[trailing] || code > 0x10FFFF || IsSurrogate(code) ? kReplacement : code;
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  // A low half in front, or a high half without a low one behind it, is replaced alone; the unit
  // after it is left for the next call.
  if (first >= 0xDC00 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return kReplacement;

  const char32_t second = text.front();
  text.remove_prefix(1);
  // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
  return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

// Tells whether a code extends the element before it. The joiner does too, but it also binds the
// code after it, which FirstTextElements tracks itself.
bool IsCombiningMark(char32_t code) {
  constexpr std::array<std::pair<char32_t, char32_t>, 9> kRanges{{{0x0300, 0x036F},
                                                                  {0x1AB0, 0x1AFF},
                                                                  {0x1DC0, 0x1DFF},
                                                                  {0x20D0, 0x20FF},
                                                                  {0x3099, 0x309A},
                                                                  {0xFE00, 0xFE0F},
                                                                  {0xFE20, 0xFE2F},
                                                                  {0x1F3FB, 0x1F3FF},
                                                                  {0xE0100, 0xE01EF}}};
  return code == kZeroWidthJoiner || std::ranges::any_of(kRanges, [code](auto range) {
           return code >= range.first && code <= range.second;
         });
}

std::string WithThousands(int64_t value) {
  std::string digits = fmt::format("{}", value);
  const int first_digit = value < 0 ? 1 : 0;
  // Working from the right leaves the places still to come unshifted. -1234567 is cut at 5 and
  // then at 2, giving -1,234,567; -123 would be cut at 1, right behind the sign, so the loop stops
  // first.
  for (int at = static_cast<int>(digits.size()) - 3; at > first_digit; at -= 3) {
    digits.insert(at, ",");
  }
  return digits;
}

std::string FormatNumber(const FormatArgument& number, std::string_view style) {
  const bool is_real = number.kind == FormatArgument::Kind::kReal;
  if (style.empty()) {
    return is_real ? fmt::format("{:.7g}", number.real) : fmt::format("{}", number.integer);
  }

  const double real = is_real ? number.real : static_cast<double>(number.integer);
  // The integer styles round a real to the nearest whole number, halves away from zero: 2.5 under
  // "D3" gives 003.
  const int64_t integer = is_real ? std::llround(number.real) : number.integer;
  const auto precision = [style](int fallback) {
    return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, kMaxFieldWidth);
  };
  switch (style.front()) {
    case 'D':
    case 'd': return ToUtf8(ToText(integer, precision(0)));
    // The cast keeps the low 32 bits, so -1 prints as FFFFFFFF.
    case 'X': return fmt::format("{:0{}X}", static_cast<uint32_t>(integer), precision(1));
    case 'x': return fmt::format("{:0{}x}", static_cast<uint32_t>(integer), precision(1));
    case 'F':
    case 'f': return fmt::format("{:.{}f}", real, precision(2));
    case 'N':
    case 'n': return WithThousands(integer);
    default: break;
  }
  if (style.find(',') != style.npos) return WithThousands(integer);
  if (const size_t point = style.find('.'); point != style.npos) {
    // One decimal for each character behind the point: "0.00" gives two.
    return fmt::format("{:.{}f}", real, style.size() - point - 1);
  }
  return ToUtf8(ToText(integer, static_cast<int>(std::ranges::count(style, '0'))));
}

// Only numbers heed the style; characters and texts pass through without it.
std::u16string FormatValue(const FormatArgument& argument, std::u16string_view style) {
  switch (argument.kind) {
    case FormatArgument::Kind::kCharacter: return {static_cast<char16_t>(argument.integer)};
    case FormatArgument::Kind::kUtf16: return std::u16string(argument.utf16);
    case FormatArgument::Kind::kUtf8: return ToUtf16(argument.utf8);
    default: return ToUtf16(FormatNumber(argument, ToUtf8(style)));
  }
}

// Cuts `text` at `mark`, and returns what stood behind it.
std::u16string_view SplitOff(std::u16string_view& text, char16_t mark) {
  const size_t at = text.find(mark);
  if (at == text.npos) return {};
  const std::u16string_view tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

std::optional<std::u16string> FillPlaceholder(std::u16string_view field,
                                              std::span<const FormatArgument> arguments) {
  // The style has to go first, since it may hold a comma of its own: "0,8:#,0" splits into style
  // "#,0", width 8 and index 0.
  const std::u16string_view style = SplitOff(field, u':');
  const int width =
      std::clamp(ParseInt(SplitOff(field, u',')).value_or(0), -kMaxFieldWidth, kMaxFieldWidth);
  const std::optional<int> index = ParseInt(field);
  // An empty result tells FormatList to leave the placeholder standing.
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

  std::u16string text = FormatValue(arguments[*index], style);
  // Text longer than the width is not cut. Width 5 puts three blanks before "ab", and width -5
  // puts them behind it.
  const auto padding = std::abs(width) - std::ssize(text);
  if (padding > 0) text.insert(width > 0 ? 0 : text.size(), padding, u' ');
  return text;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string text;
  while (!utf8.empty()) {
    const char32_t code = TakeCodePoint(utf8);
    if (code >= 0x10000) {
      text += static_cast<char16_t>(0xD800 | (code - 0x10000) >> 10);
      // Taking off 0x10000 would not alter the low ten bits, so only the high half needs it.
      text += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    } else {
      text += static_cast<char16_t>(code);
    }
  }
  return text;
}

std::string ToUtf8(std::u16string_view text) {
  constexpr std::array<int, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead byte takes the bits left over by the six-bit groups: 0xE9 becomes 0xC0 | 3 and then
    // 0x80 | 0x29, that is 0xC3 0xA9.
    utf8 += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return utf8;
}

std::u16string ToText(int64_t value, int digits) {
  const std::string plain = std::to_string(value);
  std::u16string text(plain.begin(), plain.end());
  const int sign = value < 0 ? 1 : 0;
  // The sign is no digit, so it widens the target by one. A number that already has enough digits
  // is never shortened.
  const auto zeros = digits + sign - std::ssize(text);
  if (zeros > 0) text.insert(sign, zeros, u'0');
  return text;
}

std::optional<int> ParseInt(std::u16string_view text, int base) {
  return ParseInt(std::string_view(ToUtf8(text)), base);
}

std::optional<int> ParseInt(std::string_view text, int base) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes a minus but no plus, so one plus is dropped here. In "+-5" it stays, which
  // makes from_chars refuse the text instead of reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // Overflow sets the error, while "12a" stops short of the end; both give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::u16string Replace(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
  std::u16string result;
  // An empty `from` would be found at 0 for ever, so it replaces nothing. Inserted text goes
  // straight to the result and is not searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::u16string_view FirstTextElements(std::u16string_view text, int count) {
  bool joined = false;
  for (std::u16string_view rest = text; !rest.empty();) {
    const size_t at = text.size() - rest.size();
    const char32_t code = TakeCodePoint(rest);
    const bool begins_element = at == 0 || !(joined || IsCombiningMark(code));
    // Stops at the start of the first element beyond the count, so that marks stay with their
    // letter: for 'e', U+0301, 'x' and a count of 1, the cut falls at 2. A count of zero or less
    // gives an empty view.
    if (begins_element && count-- <= 0) return text.substr(0, at);
    joined = code == kZeroWidthJoiner;
  }
  return text;
}

std::u16string FormatList(std::u16string_view pattern, std::span<const FormatArgument> arguments) {
  std::u16string result;
  while (!pattern.empty()) {
    // Dropping one brace lets the common code below copy the other, so "{{0}}" comes out as "{0}".
    if (pattern.starts_with(u"{{") || pattern.starts_with(u"}}")) {
      pattern.remove_prefix(1);
    } else if (const size_t end = pattern.front() == u'{' ? pattern.find(u'}') : pattern.npos;
               end != pattern.npos) {
      if (const auto filled = FillPlaceholder(pattern.substr(1, end - 1), arguments)) {
        result += *filled;
        pattern.remove_prefix(end + 1);
        continue;
      }
    }
    // An unfilled placeholder loses only its first brace here, and the scan goes on inside it:
    // "{a{0}" copies "{a" and still fills "{0}".
    result += pattern.front();
    pattern.remove_prefix(1);
  }
  return result;
}

}  // namespace engine
