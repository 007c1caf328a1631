#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// Where the text of a numbered message begins, from `start` on; -1 when there is none.
int chk_scr_msg(gameSystem& game, int start, int chknum);

// Shift-JIS bytes as text, without the characters that the code table lacks; `fStr3` keeps a copy.
std::u16string sjis_to_unicode(gameSystem& game, std::span<const int8_t> buff, int start,
                               int length);

// Reads a number that ends at a character of `end`: decimal, or hexadecimal after "'" or "0x". A
// fraction goes to `str_num_dec`. On failure it answers `def_ret`, and `str_num_idx` is `idx`.
int str_num_get(gameSystem& game, std::u16string_view str, int idx, std::u16string_view end,
                int def_ret = 0);

// Reads "KEY=1,2.5,..." into `msg_cmd_str` and `msg_num`, up to the next key or the list's end.
void msg_cmd_get(gameSystem& game, std::u16string_view str, int idx, std::u16string_view end);

// Reads one pair of "(KEY=1,KEY=2)\" into `get_cmd` and `get_dat`; 1 when it was the last. In
// `mode` 1 a pair may lack its key.
int cmd_dat_get(gameSystem& game, std::span<const int8_t> str, int idx, int mode);

// A decimal text's value; 0 when it has none.
int int_Parse(std::u16string_view numStr);

// A number padded with zeros to `keta` digits; from 10 on, with spaces to `keta` - 10.
std::u16string NumKeta(int num, int keta);

// A text padded in front to `keta` characters; from 10 on, behind to `keta` - 10.
std::u16string StrKeta(std::u16string_view str, int keta);

// Sets the keyword, and compares a candidate with it.
void StrCmpSet(gameSystem& game, std::u16string_view str);
bool StrCmp(gameSystem& game, std::u16string_view str);

// Files what follows a line's top-message command in `top_msg`.
void del_msg_com(gameSystem& game, std::u16string_view msg);

// The line without it.
std::u16string del_msg_str(std::u16string_view msg);

// Leaves the text without its commands in `fStr`, and in `fStr2` with them as the renderer takes
// them, without their closing signs. Answers its icons' width.
int del_com_str(gameSystem& game, std::u16string_view msg);

// Leaves a help text without its three-character commands in `fStr`.
void del_help_com_str(gameSystem& game, std::u16string_view msg);

// The renderer's style word. With `put_flg` it draws character by character from the start.
constexpr int get_put_flg(int cen_flg, int col_num, int bold_num, int put_flg) {
  return (cen_flg & 1) | (col_num & 0xF) << 8 | (bold_num & 7) << 12 | (put_flg & 1) << 15;
}

// The width that an icon adds to a line.
constexpr int getItemIconSize() { return 30; }

// The first free row of `top_msg_tbl`, and the first empty text of `top_msg`; -1 when none is.
int get_top_msg_idx(gameSystem& game);
int get_top_msg_idx2(gameSystem& game);

// Whether a Shift-JIS byte is the first of two.
constexpr bool IsLeadByte(int byte) { return (byte >= 0x80 && byte <= 0x9F) || byte >= 0xE0; }

// Whether a character is one of 0 to 9.
constexpr bool IsAsciiDigit(int character) { return character >= '0' && character <= '9'; }

// The character at `idx`; 0 outside the text.
constexpr char16_t CharacterAt(std::u16string_view text, int idx) {
  return idx >= 0 && idx < std::ssize(text) ? text[idx] : u'\0';
}

// The number that `count` digits at `idx` make; -1 if any of them is no digit.
int FixedDigits(std::u16string_view text, int idx, int count);

}  // namespace cathedrion
