#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Draws a text with inline commands; 1 when one of them set the result flag.
int _code_drawString(gameSystem& game, std::u16string_view menustr, int start, int len, int x,
                     int y, int put_flg, int put_cnt, int addH, int strW);

}  // namespace cathedrion
