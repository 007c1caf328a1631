#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct RewardState {
  std::array<std::array<int32_t, 11>, 200> cardHihouDrawReqData{};
  std::array<std::array<int32_t, 2>, 10> cardHihouAddReqData{};
};

}  // namespace cathedrion
