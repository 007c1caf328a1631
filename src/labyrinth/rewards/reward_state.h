#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct RewardState {
  std::array<std::array<int32_t, 11>, 200> cardHihouDrawReqData{};
  std::array<std::array<int32_t, 2>, 10> cardHihouAddReqData{};
  bool isBtlHousyuuGetPha = false;  // a reward is being picked inside a battle
};

}  // namespace cathedrion
