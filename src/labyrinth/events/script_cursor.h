#pragma once

#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// A place in a line of an event script. Past the line's end it reads zeros.
struct ScriptCursor {
  std::u16string_view line;
  size_t at = 0;

  bool AtEnd() const { return at >= line.size(); }
  char16_t Peek(size_t ahead = 0) const { return at + ahead < line.size() ? line[at + ahead] : 0; }
  char16_t Take() { return at++ < line.size() ? line[at - 1] : 0; }
  // Steps over the next character if it is `wanted`.
  bool Accept(char16_t wanted);
  // The text up to one of the `terminators` or the line's end, where it stops.
  std::u16string_view TakeUntil(std::u16string_view terminators);
};

// A whole text as a number; 0 when it is none.
int ParseScriptNumber(std::u16string_view text, int base = 10);

// Each reads one argument and steps over the "," or ")" behind it.
std::u16string_view GetNumDataStr(ScriptCursor& cursor);
int GetNumData(ScriptCursor& cursor);
int GetNumDataNegative(ScriptCursor& cursor);
// In base 16 when it starts with "0x".
int GetNumDataHex(ScriptCursor& cursor);
// Ends at ":" or ")" instead.
int GetIfNumData(ScriptCursor& cursor);
// Without its sign, which goes to `isDMoveDataMinus`; sets `isDMoveDataNext` at a ")".
int GetMoveNumData(gameSystem& game, ScriptCursor& cursor);

}  // namespace cathedrion
