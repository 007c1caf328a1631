#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct EffectState {
  std::array<bool, 9> isRecycleEffectLoad{};
  std::array<int32_t, 5> poolEffectNo{};
  std::array<bool, 9> isPoolEffectLoad{};
  std::array<int16_t, 32> efe_draw_slide_x{};
  std::array<int16_t, 32> efe_draw_slide_spd{};
  std::array<int32_t, 4> efe_para_fix{};
  std::array<double, 4> efe_para_fixD{};
  std::array<int32_t, 2> e_pos{};
  std::array<std::array<int32_t, 10>, 100> draw_2d_req_efe_tbl{};
  std::array<std::array<int32_t, 8>, 100> draw_3d_req_efe_tbl{};
};

}  // namespace cathedrion
