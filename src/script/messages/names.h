#pragma once

#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// A text with the party's names in place of their codes.
std::u16string get_pname_chg(gameSystem& game, std::u16string_view name);

// Draws the name entry's choice of a character; `mode` is 0 from a script and 1 from the menu.
void name_input_draw0(gameSystem& game, int mode);

// Draws the name entry's editing; `mode` is 0 from a script and 1 from the menu.
void name_input_draw1(gameSystem& game, int mode);

// Draws the name entry's confirmation; `mode` is 0 from a script and 1 from the menu.
void name_input_draw2(gameSystem& game, int mode);

// A character's name.
std::u16string get_chr_name(gameSystem& game, int character);

}  // namespace cathedrion
