#pragma once

namespace cathedrion {

struct gameSystem;

// The stickers that a rule knows by item number.
namespace sticker {
constexpr int kGambleOdds = 17;
}  // namespace sticker

// The bonus of the copies held of a sticker; 0 for a negative number.
int GetStickerData(gameSystem& game, int sticker);

}  // namespace cathedrion
