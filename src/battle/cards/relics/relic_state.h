#pragma once

#include <cstdint>

namespace cathedrion {

// What stands in place of a relic's count or progress once it has acted.
namespace relic_mark {
constexpr int kSpentForRun = 997;
constexpr int kSpentForBattle = 998;
constexpr int kOffForTurn = 999;
}  // namespace relic_mark

struct RelicState {
  int32_t checkedBeforeHihouID{};       // the relic that last answered `HihouKoukaChk`
  int16_t hihouListInvokedKoukaWait{};  // frames before the next relic that acts flashes
};

}  // namespace cathedrion
