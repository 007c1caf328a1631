#pragma once

namespace cathedrion {

struct gameSystem;

// The stickers that a rule knows by item number.
namespace sticker {
constexpr int kStartingGold = 2;
constexpr int kStartingSp = 3;
constexpr int kFirstMemberHp = 4;
constexpr int kFirstMemberSpeed = 5;
constexpr int kClearCoins = 10;
constexpr int kClearPremium = 11;
constexpr int kRareFloorOdds = 12;
constexpr int kRareTreasureOdds = 13;
constexpr int kBargainShopOdds = 14;
constexpr int kSheepCardOdds = 15;
constexpr int kRestHealing = 16;
constexpr int kGambleOdds = 17;
constexpr int kTraining = 18;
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
