/*
 * Reads the bytes of a message into the lines of the page, one item at a time: a line end, a
 * command between percent signs, a control code after a backslash, or a character. `ReadPage`
 * makes a `PageReader` for each call and feeds it until an item sets a wait in `scr_msg_wait`, the
 * message ends, or the reading pace asks for a pause. The place in the script and the lines live
 * in `gameLibWork` and last between calls, whereas the reader's notes on what it has met last for
 * one call. Those notes decide whether a page waits for a key or goes straight on.
 */
#include "script/messages/page_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/item_tables.h"
#include "data/shell_script_tables.h"
#include "draw2d/numbers.h"
#include "field/map/event_camera.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/script_store.h"
#include "script/messages/game_calls.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_text.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

constexpr int kMarkerByte = 0xFF;
// The marker byte ends the area only when followed by a byte of at least this value.
constexpr int kLeastSecondMarkerByte = 0xFC;
constexpr int16_t kHiddenFrames = 3;
constexpr int kSlowReadingFrames = 30;

// Name slots beyond the party's.
constexpr int kDamageSlot = 8;
constexpr int kItemSlot = 9;

// Only lengthens: a longer hiding already under way is kept.
void HideFrames(GameLib& app) { app.not_flip_cnt = std::max(app.not_flip_cnt, kHiddenFrames); }

// "%nSM": the first M characters of name S, where M may be A for 10.
std::u16string NameText(GameLib& app, std::u16string_view command) {
  const int slot = FixedDigits(command, 2, 1);
  if (slot == kDamageSlot) {
    // The record takes precedence when both damage flags are set, and with neither the slot is
    // empty.
    if (app.scr_flg[flag::kTellRecordDamage] != 0)
      return ToText(slong_get(app.scr_hensu, var::kDamageRecord));
    return app.scr_flg[flag::kTellBattleDamage] != 0 ? ToText(app.btl_total_dam) : u"";
  }
  if (slot == kItemSlot) {
    const int item = app.scr_hensu[var::kAccessory2];
    return std::u16string(
        item >= 0 && item < std::ssize(GDAT::item_nam_tbl) ? GDAT::item_nam_tbl[item] : u"");
  }
  // "%n3A" gives up to ten characters of name 3. Slots 8 and 9 have returned above, so one digit
  // can only mean 0 to 7 here. A length of -1 becomes the largest count, and `substr` gives the
  // whole name.
  const int length = CharacterAt(command, 3) == u'A' ? 10 : FixedDigits(command, 3, 1);
  return slot == -1 ? u"" : app.ply_name_tbl[slot].substr(0, length);
}

// "%q(TA,N)": flag N when T is 0, else variable N, plus A.
int ElementValue(gameSystem& game, std::u16string_view command) {
  // The number starts at index 6, after the type at 3, the addend at 4 and the comma: "%q(01,25)"
  // is flag 25 plus 1.
  const int element = str_num_get(game, command, 6, u")");
  const int value = CharacterAt(command, 3) == u'0' ? flg_chk_data_get(game, element)
                                                    : VariableOrZero(game, element);
  return value + std::max(FixedDigits(command, 4, 1), 0);
}

void ShuffleOptions(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int first = app.rnd_line_sta;
  const int count = std::min({app.rnd_line_end + 1 - first, kPageLines - first, kMaxOptions});
  // A single option line keeps its place: any other order would take copies that were never made,
  // and would send the answer to an option that did not move.
  const int orders = count == 1 ? 1 : count == 2 ? 2 : static_cast<int>(rnd_sel_tbl.size());
  // `rnd_idx` is kept because the answer has to be traced back through the same order. With two
  // options, the first two rows of the table must use only places 0 and 1.
  app.rnd_idx = srnd(game) % orders;
  // All lines are copied before any is replaced, or a line moved early would overwrite one still
  // needed.
  for (int i = 0; i < count; ++i) app.rnd_msg_tmp[i] = app.scr_msg[first + i];
  for (int i = 0; i < count; ++i)
    app.scr_msg[first + i] = app.rnd_msg_tmp[rnd_sel_tbl[app.rnd_idx][i]];
}

class PageReader {
 public:
  explicit PageReader(gameSystem& game) : game_(game), app_(game.gameLibWork) {}

  bool AtEndOfArea() const {
    // The range is tested first, so that `Byte` is not asked for a place outside the store.
    return app_.scr_msg_idx < 0 || app_.scr_msg_idx >= kScriptStoreSize ||
           (Byte() == kMarkerByte && Byte(1) >= kLeastSecondMarkerByte);
  }

  void ReadItem() {
    switch (Byte()) {
      case 0: EndLine(); break;
      case '%': ReadCommand(); break;
      case '\\': ReadControlCode(); break;
      default: ReadCharacter(); break;
    }
    // `next_msg_set` sets this to 1 when it clears a page. It is reset after the item is handled,
    // so `EndLine` and `EndMessage` can still tell that they are the first thing on the new page.
    app_.old_scr_msg_wait = 0;
  }

 private:
  // What this pass has met.
  struct Seen {
    bool header = false;  // on this line
    bool command = false;
    bool top_command = false;
    bool text = false;
    bool jump_last = true;  // the latest command was a jump
  };

  int Byte(int offset = 0) const { return get_byte_code(game_, app_.scr_msg_idx + offset); }

  // The byte is not checked here: `HighlightOption` clamps the result, and `OfferChoice` tests for
  // a digit beforehand.
  int TakeDigit() {
    const int digit = Byte() - '0';
    ++app_.scr_msg_idx;
    return digit;
  }

  std::u16string TakeText(int bytes) {
    app_.scr_msg_idx += bytes;
    return sjis_to_unicode(game_, app_.scr_data, app_.scr_msg_idx - bytes, bytes);
  }

  // `scr_msg` receives the text with its codes and `a_msg` the text as read, while `count` is the
  // number of typing turns it takes. Text beyond the last line of the page is dropped.
  void Append(std::u16string_view markup, std::u16string_view plain, int count) {
    const int line = app_.scr_msg_line;
    if (line >= kPageLines) return;
    // Once the top message is taken out, new text no longer joins the drawn line, but its plain
    // form and counts still grow.
    if (app_.top_msg_flg != top_text::kTakenOut) app_.scr_msg[line] += markup;
    app_.a_msg[line] += plain;
    app_.scr_msg_cnt[line] += count;
    app_.scr_msg_cnt_max += count * kRevealUnits;
    // A command that shows nothing has a count of 0 and so does not mark the page as having text,
    // which `OnlyCommands` relies on.
    if (count == 0) return;
    app_.msg_null_flg = 0;
    seen_.text = true;
  }

  void Append(std::u16string_view markup, std::u16string_view plain) {
    Append(markup, plain, static_cast<int>(plain.size()));
  }

  void AppendText(std::u16string_view text) { Append(text, text); }

  // Also resets the mode; places that assign `scr_msg_wait` directly leave the mode as it was.
  void Wait(int state, int mode = 0) {
    app_.scr_msg_wait = state;
    app_.scr_msg_wait_mode = mode;
  }

  bool OnlyCommands() const { return seen_.command && !seen_.text; }

  void EmptyLine(int line) {
    app_.scr_msg[line].clear();
    app_.a_msg[line].clear();
    app_.scr_msg_cnt[line] = 0;
  }

  void EndLine() {
    ++app_.scr_msg_idx;
    const bool header = std::exchange(seen_.header, false);
    const int line = app_.scr_msg_line;
    // A line end straight after a page turn is skipped, so the new page does not begin with an
    // empty line.
    if (app_.old_scr_msg_wait != 0) return;
    if (line >= kPageLines) {
      // The page is full, and its reader must turn it before more is read.
      app_.scr_msg_wait = msg_wait::kKey;
    } else if (!header && !app_.scr_msg[line].empty()) {
      ++app_.scr_msg_line;
    } else {
      // A header or an empty line is wiped and its place used again. On the first line this also
      // restarts the count and the notes, as if the page had just begun.
      EmptyLine(line);
      if (line != 0) return;
      app_.scr_msg_cnt_max = 0;
      seen_ = {};
    }
  }

  void ReadCharacter() {
    const bool wide = IsLeadByte(Byte());
    // After the top message, a single-byte character ends the page unless this pass has met its
    // command. The index is not moved, so the character is read again later.
    if (!wide && app_.top_msg_flg == top_text::kTakenOut && !seen_.top_command) {
      app_.top_msg_flg = top_text::kNone;
      app_.scr_msg_wait = msg_wait::kCommands;
      return;
    }
    // A character that the code table lacks is dropped, yet it takes its turn in the typing.
    const std::u16string text = TakeText(wide ? 2 : 1);
    Append(text, text, 1);
  }

  void ReadCommand() {
    // Collects up to the closing percent sign, which is consumed but not stored. A zero or marker
    // byte also stops it and is left for the next item.
    std::u16string command = TakeText(1);
    while (Byte() != '%' && Byte() != 0 && Byte() != kMarkerByte) command += TakeText(1);
    if (Byte() == '%') ++app_.scr_msg_idx;

    const char16_t letter = CharacterAt(command, 1);
    seen_.command = true;
    // Remembered for `EndPage`, where a page of commands whose latest was one of these waits as a
    // jump.
    seen_.jump_last = letter == u'j' || letter == u'R' || letter == u'Z';
    if (command.starts_with(u"%M2")) game_.isDisableMessageSound = true;
    if (letter == u'T') {
      app_.top_msg_flg = top_text::kReading;
      seen_.top_command = true;
    }
    AppendCommand(command, letter);
  }

  void AppendCommand(std::u16string_view command, char16_t letter) {
    const int digit = std::max(FixedDigits(command, 2, 1), 0);
    // Digits 2 and 3 mean the same slots as 0 and 1, so "%W2" and "%W0" show the same number.
    const int slot = digit >= 2 ? digit - 2 : digit;
    switch (letter) {
      case u'n': return AppendText(NameText(app_, command));
      case u'q': return AppendText(ToText(ElementValue(game_, command)));
      case u'Q': return AppendText(get_str_large_num(ElementValue(game_, command), 1));
      // The command itself goes into the drawn text, while the digits of the number go into the
      // plain text and set the typing count.
      case u'W': return Append(command, NumKeta(app_.code_put_work[slot], 0));
      case u'w': return Append(command, app_.code_put_work_str[slot]);
      case u'b': return AppendUncoloured(app_.code_put_work_str[digit]);
      default: return Append(command, u"");
    }
  }

  void AppendUncoloured(std::u16string& word) {
    constexpr int kCodeLength = 3;
    // Takes what lies between two three-character codes: in "%C4Key%C0" the second is found at 6,
    // leaving the 3 characters "Key". Without a second code the rest is kept. The stored word is
    // changed too, so a bare word comes through unaltered next time.
    if (word.size() >= kCodeLength && word.find(u"%C") != word.npos)
      word = word.substr(kCodeLength, word.find(u"%C", kCodeLength) - kCodeLength);
    Append(u"%w2", word, kCodeLength);
  }

  void ReadControlCode() {
    const int letter = Byte(1);
    app_.scr_msg_idx += 2;
    switch (letter) {
      case 'B': app_.bup_not_clr = true; return EndPage(false);
      case 'C': app_.can_idx = TakeDigit(); return;
      case 'E': return EndMessage();
      case 'F': app_.not_flip_cnt = kHiddenFrames; return EndMessage();
      case 'G': return CallGame();
      case 'K': return EndPage(false);
      case 'k': return EndPage(true);
      case 'M': app_.uin_cnt_max = static_cast<int16_t>(TakeDigit()); return;
      case 'N': return EndPageWhileMoving();
      case 'P': return MarkOption();
      case 'Q': app_.mes_quest_data_draw = 1; return;
      case 'R': return ShuffleOptions(game_);
      case 'S': return HighlightOption();
      case 'T': return TimeChoice();
      case 'U': return OfferChoice();
      case 'W': app_.scr_msg_wait_cnt = kSlowReadingFrames; return Wait(msg_wait::kKey);
      default: break;
    }
    // Steps back so that an unknown letter is read as ordinary text. A digit also marks the line
    // as a header, which `EndLine` wipes.
    --app_.scr_msg_idx;
    if (IsAsciiDigit(letter)) seen_.header = true;
  }

  void EndMessage() {
    HideEndOfSkippedMessage(game_);
    EndReading(game_);
    app_.wk_scr_ofs_x = app_.wk_scr_ofs_y = app_.wk_scr_ofs_chr = 0;
    // A message that only gave commands has nothing to show, so no key is awaited.
    if (OnlyCommands()) return Wait(msg_wait::kCommands);
    if (app_.old_scr_msg_wait == 0) return Wait(msg_wait::kKey);
    // Reached when the message ends right after a page turn: no new wait is set, the portraits go,
    // and one more frame is hidden.
    bup_set(game_, kNoPortrait, portrait_slot::kAll);
    app_.msg_not_clr_cnt = 0;
    ++app_.not_flip_cnt;
  }

  void EndPage(bool ignore_moves) {
    game_.m_IsBupKeep = false;
    // The end of a top message does not end the page; reading goes on with the text below it.
    if (app_.top_msg_flg == top_text::kReading) return TakeOutTopMessage();
    if (!OnlyCommands()) return Wait(msg_wait::kKey);
    if (!ignore_moves && game_.msg_show_flg >= 1 && !chr_move_chk(game_)) HideFrames(app_);
    // A page of commands alone turns without a key. `ignore_moves` travels on as the wait's mode,
    // 1 or 0.
    Wait(seen_.jump_last ? msg_wait::kJump : msg_wait::kCommands, ignore_moves);
  }

  void EndPageWhileMoving() {
    if (app_.scr_hensu[var::kMessageSkip] == 0) {
      app_.mov_next_chk = true;
      HoseiBupNameEnN(game_);
    }
    EndPage(false);
  }

  void TakeOutTopMessage() {
    // The line number can have reached `kPageLines`, one past the last line, hence the limit.
    const int line = std::min(std::exchange(app_.scr_msg_line, 0), kPageLines - 1);
    // Must see the line before the next step replaces it with its stripped form.
    del_msg_com(game_, app_.scr_msg[line]);
    app_.scr_msg[line] = del_msg_str(app_.scr_msg[line]);
    app_.top_msg_flg = top_text::kTakenOut;
    if (line == 0) return;
    app_.scr_msg[line - 1] += app_.scr_msg[line];
    EmptyLine(line);
  }

  void CallGame() {
    // Puts the index back on the letter G, where `msg_game_set` starts from.
    --app_.scr_msg_idx;
    msg_game_set(game_);
    app_.scr_msg_wait = msg_wait::kGame;
  }

  void MarkOption() {
    ++app_.sel_cnt;
    // Widens the range of lines that hold options, which `ShuffleOptions` later uses.
    app_.rnd_line_sta = std::min(app_.rnd_line_sta, app_.scr_msg_line);
    app_.rnd_line_end = std::max(app_.rnd_line_end, app_.scr_msg_line);
    Append(u"%@", u"");
  }

  void HighlightOption() {
    app_.sel_idx = static_cast<int16_t>(std::clamp(TakeDigit(), 0, kMaxOptions - 1));
    app_.uin_posi[app_.sel_idx].end_x = 0;
  }

  void TimeChoice() {
    app_.kaiwa_sel_flg = 1;
    app_.kaiwa_time = 0;
    // Three characters are read as a number and cut to a tenth: "050" gives 5. The narrowing comes
    // first, so values above 127 turn negative: "200" becomes -56, then -5.
    app_.kaiwa_time_add = static_cast<int16_t>(static_cast<int8_t>(int_Parse(TakeText(3))) / 10);
  }

  void OfferChoice() {
    // A digit is stored one higher and no digit gives 1, so 3 becomes 4. A byte that is not a
    // digit stays for the next item.
    app_.uin_sindo = static_cast<int16_t>(IsAsciiDigit(Byte()) ? TakeDigit() + 1 : 1);
    app_.not_flip_cnt = static_cast<int16_t>(app_.shop_sel_wait != 0 ? app_.shop_sel_wait : 1);
    // Skipping stops here, since the player has to answer.
    app_.scr_hensu[var::kMessageSkip] = 0;
    Wait(msg_wait::kChoice);
  }

  gameSystem& game_;
  GameLib& app_;
  Seen seen_;
};

}  // namespace

bool ReadPage(gameSystem& game, bool at_once) {
  auto& app = game.gameLibWork;
  PageReader reader(game);
  bool has_read = false;
  // The end of the area closes the message even while its last page waits, so that turning
  // that page ends the event.
  while (app.scr_msg_idx != -1) {
    if (reader.AtEndOfArea()) {
      const bool was_reading = app.scr_msg_wait == msg_wait::kReading;
      // With nothing read since the page turn there is no new text to wait on, so the wait is left
      // alone.
      if (app.old_scr_msg_wait == 0) {
        app.scr_msg_wait = msg_wait::kKey;
        app.scr_msg_wait_mode = 0;
      }
      EndReading(game);
      return has_read || was_reading;
    }
    if (app.scr_msg_wait != msg_wait::kReading) break;
    if (app.scr_msg_wait_cnt != 0) --app.scr_msg_wait_cnt;
    reader.ReadItem();
    has_read = true;
    // A reading speed or a running wait limits each call to one item, unless the caller wants the
    // page at once.
    if (!at_once && (app.scr_msg_spd != 0 || app.scr_msg_wait_cnt != 0)) break;
  }
  return has_read;
}

void HideEndOfSkippedMessage(gameSystem& game) {
  if (game.gameLibWork.scr_hensu[var::kMessageSkip] != 0) HideFrames(game.gameLibWork);
}

}  // namespace cathedrion
