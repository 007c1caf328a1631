#pragma once

#include <string_view>

#include "labyrinth/events/script_cursor.h"

namespace cathedrion {

struct gameSystem;

// The language of event scripts; docs/labyrinth.md lists its codes and tags.

// Adds a line's text and choices to the page and carries out its tags. True when it ends the page.
bool ReadEventLine(gameSystem& game, std::u16string_view line);
// Reads the conditions of an IF tag, up to their colon, into `dEventIfCmd` and `dEventIfData`.
void IfCmdDataSet(gameSystem& game, ScriptCursor& cursor);

// A word that stands between percent signs.
struct EventCommand {
  std::u16string_view word;
  void (*run)(gameSystem& game, ScriptCursor& arguments);
  bool opens_screen = false;  // it ends the page, and the script goes on when the screen closes
};

// The command of that name, or null.
const EventCommand* FindEventCommand(std::u16string_view word);

}  // namespace cathedrion
