#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct FlowState {
  std::array<int16_t, 2> keepRandTblIdx{};
  std::array<int16_t, 12> count_atk_chr{};
  std::array<int16_t, 12> count_atk_skl{};
  std::array<int8_t, 6> kabau_dam_draw_wait{};
  std::array<int32_t, 6> skill_doping_count{};
  std::array<int8_t, 5> btl_ply_card_draw_wait{};
  std::array<std::array<int32_t, 6>, 3> deleteItemEfeReqTbl{};
  std::array<std::array<int32_t, 11>, 200> cardHihouDrawReqData{};
  std::array<std::array<int32_t, 2>, 10> cardHihouAddReqData{};
};

}  // namespace cathedrion
