#pragma once

namespace cathedrion {

struct gameSystem;

// The stickers that a rule knows by item number.
namespace sticker {
constexpr int kGambleOdds = 17;
constexpr int kFirstHeadStart = 19;
constexpr int kDragonLevel = 22;
constexpr int kShardLevel = 103;
constexpr int kOpeningChainLevel = 147;
constexpr int kFreeGiftLevel = 187;
constexpr int kBubbleLevel = 312;
}  // namespace sticker

// The bonus of the copies held of a sticker; 0 for a negative number.
int GetStickerData(gameSystem& game, int sticker);

}  // namespace cathedrion
