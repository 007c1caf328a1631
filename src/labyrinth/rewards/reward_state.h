#pragma once

#include <array>
#include <cstdint>

#include "battle/cards/card_data.h"

namespace cathedrion {

constexpr int kNoItem = -1;  // in place of a card id, or of a relic id + kRelicIdOffset
constexpr int kFlyingItemSlots = 200;

// The picture of a card or a relic that appears, stands and then flies off.
struct FlyingItem {
  int32_t id = kNoItem;
  int32_t drawX = -1;  // where it appears
  int32_t drawY = -1;
  int32_t wait = -1;   // frames before it does
  int32_t timer = -1;  // frames left of its flight
  int32_t moveX = -1;  // where it flies to; (0, 0) for nowhere
  int32_t moveY = -1;
  int32_t moveWait = -1;    // frames for which it stands first
  int32_t moveType = -1;    // a `flight`
  bool dIconAnime = false;  // the deck icon bounces when it arrives
  bool bIconAnime = false;  // or the graveyard icon
};

// The picture of a card or a relic that is being lost.
struct VanishingItem {
  int32_t id = kNoItem;
  int32_t x = -1;
  int32_t y = -1;
  int32_t fade = -1;  // frames left of its fade
  int32_t hold = -1;  // frames before that starts
  int32_t wait = -1;  // frames before it shows
};

// The pick of a reward, and the gains and losses that are on their way.
struct RewardState {
  RewardState() { cardHihouAddReqData.fill({kNoItem, -1}); }

  std::array<FlyingItem, kFlyingItemSlots> cardHihouDrawReqData{};
  std::array<CardData, kFlyingItemSlots> cardDrawReqData{};  // the face of each, if it has its own
  std::array<std::array<int32_t, 2>, 10> cardHihouAddReqData;  // an item, and frames until it joins
  std::array<VanishingItem, 3> deleteItemEfeReqTbl{};

  bool isBtlHousyuuGetPha = false;   // a reward is being picked inside a battle
  int16_t btlWinEffectWait = 0;      // frames before the first chest opens
  uint8_t housyuuWakuAnimeWait = 0;  // frames before the second does
  uint8_t housyuuWakuAnime = 0;      // frames done of the opening of the offers' window
  uint8_t getHousyuuIdx = 0;         // the chest being picked from
  int16_t selectHousyuuIdx = 0;      // the offer under the cursor
  uint8_t selectHousyuuValue = 0;    // picks already taken from the chest
  uint8_t housyuuChgAnime = 0;       // frames left of the exchange of its offers
  bool isHousyuuChg = false;         // they have been exchanged
  bool isHousyuuSelectUp = false;    // the pick is raised; a battle's chests clear it
  int16_t housyuuDeathTime = 0;      // frames of the dissolve of the chests, or of a figure
  int16_t housyuuDeathTimeWait = 0;  // frames before it starts
  int16_t housyuuEndWait = 0;        // frames for which the gains are still shown
  int16_t deckIconAnime = 0;         // frames left of the deck icon's bounce
};

}  // namespace cathedrion
