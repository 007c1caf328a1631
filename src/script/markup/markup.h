#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Values of the renderer's `put_cnt`. A lower one draws that many characters.
namespace markup_pass {
constexpr int kEachCharacter = 0xFFFD;  // draws all, character by character
constexpr int kCommands = 0xFFFE;       // draws nothing, and runs the commands that act on the game
constexpr int kWhole = 0xFFFF;          // draws all, in runs
constexpr int kFirstCommands = 0xFFFFF;  // kCommands, for the first time over this line
}  // namespace markup_pass

// As the renderer's `len`: no limit that a text would reach.
constexpr int kWholeText = 0xFFFF;

// Draws a text with inline commands, or runs them; docs/markup.md lists them. `put_flg` comes from
// `get_put_flg`, `addH` is the line pitch and `strW` the width to wrap at, both 0 for the usual.
// Answers 1 after a command that sets the result, else -1 at the text's end and 0 short of it.
int _code_drawString(gameSystem& game, std::u16string_view menustr, int start, int len, int x,
                     int y, int put_flg, int put_cnt, int addH, int strW);

// Draws one run in colour code `col` and style `bold`, and collects it for the history.
void code_string_draw(gameSystem& game, std::u16string_view str, int x, int y, int col, int cen,
                      int bold);

}  // namespace cathedrion
