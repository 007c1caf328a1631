#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Shows two texts, joined in `fStr3`, on the first message line.
void BtlMessageReq(gameSystem& game, std::u16string_view text, std::u16string_view more, int frames,
                   bool is_enemy);

// Shows a text on the second line.
void BtlMessageReq2(gameSystem& game, std::u16string_view text, int frames, bool is_enemy);

// Both lines, at the top right.
void BtlMessageDraw(gameSystem& game);

// Draws the lines and runs the timer whose end clears `btl_moji_flg`.
void BtlMojiDraw(gameSystem& game);

}  // namespace cathedrion
