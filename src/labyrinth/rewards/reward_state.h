#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct RewardState {
  std::array<std::array<int32_t, 11>, 200> cardHihouDrawReqData{};
  std::array<std::array<int32_t, 2>, 10> cardHihouAddReqData{};
  bool isBtlHousyuuGetPha = false;   // a reward is being picked inside a battle
  int16_t btlWinEffectWait = 0;      // frames before the first chest opens
  bool isHousyuuSelectUp = false;    // the offers have risen out of the chest
  bool isHousyuuChg = false;         // they have been exchanged
  int32_t getHousyuuIdx = 0;         // the chest being picked from
  int32_t selectHousyuuIdx = 0;      // the offer under the cursor
  int32_t selectHousyuuValue = 0;    // how many offers there are
  int32_t housyuuWakuAnimeWait = 0;  // frames of the cursor frame's animation
  int32_t housyuuChgAnime = 0;       // frames of the exchange's animation
  int16_t housyuuDeathTime = 0;      // frames of the chests' dissolve
  int16_t housyuuDeathTimeWait = 0;  // frames before it starts
  int16_t housyuuEndWait = 0;        // frames before the reward ends
  uint8_t housyuuWakuAnime = 0;      // frame of the offer window's opening
  int16_t deckIconAnime = 0;         // frames left of the deck icon's bounce
};

}  // namespace cathedrion
