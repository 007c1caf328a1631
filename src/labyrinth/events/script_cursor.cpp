/*
 * Reads the arguments of an event script line by moving one cursor forward. Each reader cuts out
 * the text up to a terminator, parses it if a number is wanted and steps over the terminator, so
 * calls must follow the order of the arguments.
 */
#include "labyrinth/events/script_cursor.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

std::u16string_view TakeArgument(ScriptCursor& cursor, std::u16string_view terminators) {
  const std::u16string_view argument = cursor.TakeUntil(terminators);
  cursor.Take();
  return argument;
}

}  // namespace

bool ScriptCursor::Accept(char16_t wanted) {
  if (Peek() != wanted) return false;
  ++at;
  return true;
}

// `Take` moves `at` on even at the line's end, so `at` is clamped first: `substr` throws on a
// start beyond the size. The second `min` turns the npos of a failed search into the line's end.
std::u16string_view ScriptCursor::TakeUntil(std::u16string_view terminators) {
  const size_t start = std::min(at, line.size());
  at = std::min(line.find_first_of(terminators, start), line.size());
  return line.substr(start, at - start);
}

int ParseScriptNumber(std::u16string_view text, int base) {
  // `from_chars` takes a minus sign but no plus. Without digits or on overflow it leaves `value`
  // at 0; "12a" gives 12.
  if (text.starts_with(u'+')) text.remove_prefix(1);
  const std::string digits(text.begin(), text.end());
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return value;
}

std::u16string_view GetNumDataStr(ScriptCursor& cursor) { return TakeArgument(cursor, u",)"); }

int GetNumData(ScriptCursor& cursor) { return ParseScriptNumber(GetNumDataStr(cursor)); }

int GetNumDataNegative(ScriptCursor& cursor) {
  return cursor.Accept(u'-') ? -GetNumData(cursor) : GetNumData(cursor);
}

int GetNumDataHex(ScriptCursor& cursor) {
  const std::u16string_view text = GetNumDataStr(cursor);
  return text.starts_with(u"0x") ? ParseScriptNumber(text.substr(2), 16) : ParseScriptNumber(text);
}

int GetIfNumData(ScriptCursor& cursor) { return ParseScriptNumber(TakeArgument(cursor, u":)")); }

int GetMoveNumData(gameSystem& game, ScriptCursor& cursor) {
  auto& app = game.gameLibWork;
  app.isDMoveDataMinus = cursor.Accept(u'-');
  const int value = ParseScriptNumber(cursor.TakeUntil(u",)"));
  app.isDMoveDataNext = cursor.Take() == u')';
  return value;
}

}  // namespace cathedrion
