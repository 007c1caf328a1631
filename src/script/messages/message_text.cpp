/*
 * Takes script bytes and message text apart and shapes text for display: it finds messages by
 * number, decodes one- and two-byte characters, splits commands into keys and values, and pads or
 * strips strings. The parsers leave their results in shared fields of `gameLibWork`, where
 * `str_num_idx` tells where to read on and `str_end_cod` what ended a value, so a caller must use
 * them before the next parse. The string helpers likewise answer through `fStr`, `fStr2` and
 * `fStr3` of the game.
 */
#include "script/messages/message_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/shell_script_tables.h"
#include "script/interpreter/script_store.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// As the number of a message in the script, it matches whatever number chk_scr_msg looks for.
constexpr int kAnyMessage = 9999;
constexpr int kPadWithSpaces = 10;
constexpr auto kNowhere = std::u16string_view::npos;

// Takes the text whole or not at all: empty text, "12a" and numbers too large for an int give
// nothing. The plus is removed by hand because from_chars accepts a minus alone, and a character
// outside ASCII becomes '?', at which from_chars stops.
std::optional<int> ParseDecimal(std::u16string_view text) {
  if (text.starts_with(u'+')) text.remove_prefix(1);
  std::string narrow;
  for (const char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  const char* const last = narrow.data() + narrow.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(narrow.data(), last, value);
  if (error != std::errc{} || stop != last) return std::nullopt;
  return value;
}

// A character that is no digit still takes up a place, with the value 0: "1G" gives 16.
int ParseHexadecimal(std::u16string_view text) {
  int value = 0;
  for (const char16_t c : text) {
    value *= 16;
    if (IsAsciiDigit(c)) value += c - u'0';
    if (c >= u'A' && c <= u'F') value += c - u'A' + 10;
    if (c >= u'a' && c <= u'f') value += c - u'a' + 10;
  }
  return value;
}

bool DropPrefix(std::u16string_view& text, std::u16string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

int Power(int base, size_t exponent) {
  int result = 1;
  while (exponent-- > 0) result *= base;
  return result;
}

// The whole part and the fraction. A negative value cannot have the latter; a value written
// from its point on (".5") has the whole part 0, as a floating number does.
std::pair<int, float> ParseCommandValue(std::u16string_view text) {
  // Further digits are dropped, which keeps the power of ten within an int.
  constexpr size_t kFractionDigits = 7;
  if (DropPrefix(text, u"0x")) return {ParseHexadecimal(text), 0.f};
  const size_t point = text.find(u'.');
  if (point == kNowhere) return {int_Parse(text), 0.f};
  const std::u16string_view digits = text.substr(point + 1, kFractionDigits);
  const int fraction = int_Parse(digits);
  const std::optional<int> whole = point == 0 ? 0 : ParseDecimal(text.substr(0, point));
  if (!whole || text.starts_with(u'-') || fraction <= 0) return {0, 0.f};
  // The divisor follows from the digits read, so leading zeros count: "2.05" gives 2 and 5 / 100.
  return {*whole, static_cast<float>(fraction) / static_cast<float>(Power(10, digits.size()))};
}

// The first position from `idx` on with one of `stops`; a zero byte ends the search too.
int FindByte(std::span<const int8_t> bytes, int idx, std::string_view stops) {
  while (idx < std::ssize(bytes) && bytes[idx] != 0 &&
         stops.find(static_cast<char>(bytes[idx])) == std::string_view::npos) {
    ++idx;
  }
  return idx;
}

}  // namespace

// A message starts with a backslash, its number and a zero byte, and the result is the position
// after that zero. Without digits the number is 0. `scr_now_chk_msg` keeps the number found, which
// tells an exact match from kAnyMessage, or -1 if there is none.
int chk_scr_msg(gameSystem& game, int start, int chknum) {
  auto& app = game.gameLibWork;
  app.scr_now_chk_msg = -1;
  // A negative start is read as an unsigned 16-bit offset: -2 stands for 65534.
  int at = start < 0 ? start & 0xFFFF : start;
  while ((at = chk_scr_dat(game, at, '\\')) != -1) {
    std::u16string digits;
    while (IsAsciiDigit(get_byte_code(game, ++at)))
      digits += static_cast<char16_t>(get_byte_code(game, at));
    if (get_byte_code(game, at) != 0) continue;
    const int number = int_Parse(digits);
    if (number != chknum && number != kAnyMessage) continue;
    app.scr_now_chk_msg = number;
    return at + 1;
  }
  return -1;
}

std::u16string sjis_to_unicode(gameSystem& game, std::span<const int8_t> buff, int start,
                               int length) {
  std::u16string& text = game.fStr3;
  text.clear();
  const int size = static_cast<int>(buff.size());
  // `length` counts bytes, not characters. A lead byte at the end of the range still takes the
  // byte after it, and 0 if the buffer ends there.
  for (int at = start; at >= 0 && at < std::min(start + length, size); ++at) {
    int code = static_cast<uint8_t>(buff[at]);
    if (IsLeadByte(code)) code = code << 8 | (++at < size ? static_cast<uint8_t>(buff[at]) : 0);
    // Codes that the table does not know are left out, so the text may be shorter than the bytes
    // suggest.
    if (const auto found = game.uni.find(code); found != game.uni.end()) text += found->second;
  }
  return text;
}

// For "12.5," from 0 the result is 12, with `str_num_dec` 5, `str_num_car` 10 and `str_num_idx` 5,
// behind the comma. A number without one of the `end` characters after it counts as failed; then
// `def_ret` comes back, the index stays at `idx` and `str_end_cod` is 0.
int str_num_get(gameSystem& game, std::u16string_view str, int idx, std::u16string_view end,
                int def_ret) {
  auto& app = game.gameLibWork;
  app.str_num_idx = idx;
  app.str_end_cod = 0;
  app.str_num_dec = 0;
  app.str_num_car = 10;
  const size_t stop = str.find_first_of(end, idx);
  if (stop == kNowhere) return def_ret;

  std::u16string_view number = str.substr(idx, stop - idx);
  DropPrefix(number, u"+");
  // A single quote marks a hexadecimal number just as "0x" does.
  const bool hexadecimal = DropPrefix(number, u"'") || DropPrefix(number, u"0x");
  const size_t point = number.find(u'.');
  const std::u16string_view whole = number.substr(0, point);
  const std::optional<int> value = hexadecimal ? ParseHexadecimal(whole) : ParseDecimal(whole);
  if (!value) return def_ret;

  if (point != kNowhere) {
    const std::u16string_view fraction = number.substr(point + 1);
    app.str_num_dec = hexadecimal ? ParseHexadecimal(fraction) : int_Parse(fraction);
    app.str_num_car = Power(hexadecimal ? 16 : 10, fraction.size());
  }
  app.str_num_idx = static_cast<int>(stop) + 1;
  app.str_end_cod = str[stop];
  return *value;
}

// Reads a key and its values: "T=3,4)" with the ends ",)" gives the key "T", the values 3 and 4,
// and the index 6 behind the bracket. Without a key it stops at the first end character and stores
// no value.
void msg_cmd_get(gameSystem& game, std::u16string_view str, int idx, std::u16string_view end) {
  auto& app = game.gameLibWork;
  app.msg_cmd_str.clear();
  app.msg_num_cnt = 0;
  app.str_num_idx = idx;
  app.str_end_cod = 0;
  bool has_key = false;
  int from = idx;
  for (int at = idx; at < std::ssize(str); ++at) {
    const bool ends_key = str[at] == u'=';
    if (!ends_key && end.find(str[at]) == kNowhere) continue;
    const std::u16string_view word = str.substr(from, at - from);
    from = at + 1;
    if (ends_key) {
      // A second '=' breaks off the reading, and the index stays behind the last value completed.
      if (std::exchange(has_key, true)) return;
      app.msg_cmd_str = word;
      continue;
    }
    // Values beyond the room in `msg_num` are passed over, yet the index still moves on behind
    // them.
    if (has_key && app.msg_num_cnt < kCommandValues) {
      const auto [whole, fraction] = ParseCommandValue(word);
      app.msg_num[app.msg_num_cnt] = whole;
      app.msg_numF[app.msg_num_cnt++] = fraction;
    }
    app.str_num_idx = from;
    app.str_end_cod = str[at];
    if (!has_key || str[at] != u',') return;
  }
}

int cmd_dat_get(gameSystem& game, std::span<const int8_t> str, int idx, int mode) {
  auto& app = game.gameLibWork;
  const auto byte = [&](int at) { return at < std::ssize(str) ? str[at] : 0; };
  // The answer is 0 if another value or bracket follows and 1 if the command is at its end.
  const auto stop_at = [&](int at) {
    app.str_num_idx = at;
    return byte(at) == ',' || byte(at) == '(' ? 0 : 1;
  };
  app.str_num_idx = idx;
  app.str_end_cod = 0;
  app.get_cmd.clear();

  int from = FindByte(str, idx, ",(");
  if (byte(from) == 0) return stop_at(from);
  // In mode 1 a value may stand without a key: the search then ends at ',' or ')', `get_cmd` stays
  // empty and the value is read from the same place.
  const int key_end = FindByte(str, ++from, mode == 1 ? "=,)" : "=");
  if (byte(key_end) == '=') {
    app.get_cmd = sjis_to_unicode(game, str, from, key_end - from);
    from = key_end + 1;
  }
  const int value_end = FindByte(str, from, ",)");
  // The byte that ends the value is converted along with it, because str_num_get fails without
  // one.
  app.get_dat = str_num_get(game, sjis_to_unicode(game, str, from, value_end - from + 1), 0, u",)");
  // Must come last: str_num_get has set `str_num_idx` within the converted piece, and this
  // replaces it with a position in `str`. In "(a=5)(b=6)" the first call ends at 5, the second
  // bracket, and returns 0.
  return stop_at(byte(value_end) == ')' ? FindByte(str, value_end, "(\\") : value_end);
}

int int_Parse(std::u16string_view numStr) { return ParseDecimal(numStr).value_or(0); }

std::u16string NumKeta(int num, int keta) {
  const int digits = keta % kPadWithSpaces;
  if (keta >= kPadWithSpaces) {
    constexpr std::u16string_view nums = u"          ";  // ten spaces, one more than the widest pad
    return (std::u16string(nums) + ToText(num)).substr(9 - digits + (num < 0 ? 1 : 0));
  }
  if (digits <= 0 || digits >= std::ssize(num_keta_tbl)) return ToText(num);
  // The sign takes one place, so the entry for one digit fewer is used. The 64-bit sum holds even
  // the lowest int with its sign turned.
  if (num < 0) return u"-" + ToText(int64_t{num_keta_tbl[digits - 1]} - num).substr(1);
  return ToText(int64_t{num_keta_tbl[digits]} + num).substr(1);
}

std::u16string StrKeta(std::u16string_view str, int keta) {
  const std::u16string text(str);
  // "ab" becomes "   ab" for 5 and "ab   " for 15. The limit at 0 leaves longer text whole, where
  // a negative count would turn into a huge one.
  const std::u16string padding(std::max(keta % kPadWithSpaces - static_cast<int>(str.size()), 0),
                               u' ');
  return keta < kPadWithSpaces ? padding + text : text + padding;
}

void StrCmpSet(gameSystem& game, std::u16string_view str) { game.cmpChkStr = str; }

// Compares with the text of the last StrCmpSet, which must therefore come first.
bool StrCmp(gameSystem& game, std::u16string_view str) {
  game.cmpChkStr2 = str;
  return game.cmpChkStr == game.cmpChkStr2;
}

void del_msg_com(gameSystem& game, std::u16string_view msg) {
  const size_t close = msg.find(u')', msg.find(u"T("));
  const int entry = get_top_msg_idx2(game);
  // If nothing follows the bracket, an empty text is stored, and the entry still counts as free.
  if (close != kNowhere && entry != -1) game.gameLibWork.top_msg[entry] = msg.substr(close + 1);
}

std::u16string del_msg_str(std::u16string_view msg) {
  const size_t command = msg.find(u"%T");
  const size_t close = msg.find(u')', command);
  // "ab%T(1)cd" is cut to "ab%T(1)". Without the bracket it ends before the command, as "ab", and
  // without a command it stays whole.
  return std::u16string(msg.substr(0, close == kNowhere ? command : close + 1));
}

// A command runs from one '%' to the next, of which the second is dropped: "a%c1%b" gives "ab" in
// `fStr` and "a%c1b" in `fStr2`. The result is the width that the icons add.
int del_com_str(gameSystem& game, std::u16string_view msg) {
  // `msg` may be one of the two results.
  std::u16string plain;
  std::u16string commands;
  int icons = 0;
  bool in_command = false;
  for (size_t at = 0; at < msg.size(); ++at) {
    if (msg[at] == u'%') {
      in_command = !in_command;
      if (in_command) commands += u'%';
    } else if (in_command && msg[at] == u'n') {
      // An icon command has no closing '%': it ends by itself after the one character that follows
      // the 'n'.
      commands += msg.substr(at++, 2);
      in_command = false;
      ++icons;
    } else {
      commands += msg[at];
      if (!in_command) plain += msg[at];
    }
  }
  game.fStr = std::move(plain);
  game.fStr2 = std::move(commands);
  return icons * getItemIconSize();
}

void del_help_com_str(gameSystem& game, std::u16string_view msg) {
  std::u16string plain;
  // Here a command is '%' and two characters, with no closing mark: "a%12b" gives "ab".
  for (size_t at = 0; at < msg.size(); at += msg[at] == u'%' ? 3 : 1) {
    if (msg[at] != u'%') plain += msg[at];
  }
  game.fStr = std::move(plain);
}

int get_top_msg_idx(gameSystem& game) {
  for (int row = 0; row < kTopMessages; ++row) {
    if (game.gameLibWork.top_msg_tbl[row].x == TopMessage::kFree) return row;
  }
  return -1;
}

// Finds room for a text, whereas get_top_msg_idx finds a free row; the two indices need not agree.
int get_top_msg_idx2(gameSystem& game) {
  for (int entry = 0; entry < kTopMessages; ++entry) {
    if (game.gameLibWork.top_msg[entry].empty()) return entry;
  }
  return -1;
}

// Wants a digit in all `count` places: "0713" from 2 with 2 gives 13, while "7a" with 2 gives -1,
// which no row of digits can give.
int FixedDigits(std::u16string_view text, int idx, int count) {
  int value = 0;
  for (int at = idx; at < idx + count; ++at) {
    if (!IsAsciiDigit(CharacterAt(text, at))) return -1;
    value = value * 10 + text[at] - u'0';
  }
  return value;
}

}  // namespace cathedrion
