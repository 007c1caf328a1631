#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Where the text of a numbered message begins, from `start` on; -1 when there is none.
int chk_scr_msg(gameSystem& game, int start, int chknum);

// Leaves the text without its commands in `fStr` and those in `fStr2`; answers its icons' width.
int del_com_str(gameSystem& game, std::u16string_view msg);

}  // namespace cathedrion
