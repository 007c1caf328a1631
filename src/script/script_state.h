#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct ScriptState {
  std::array<int32_t, 11> scr_msg_draw_flg{};
  std::array<int32_t, 229> makFlgIdx{};
  std::array<int32_t, 120> makWorpIdx{};
  std::array<int32_t, 10> makMstIdx{};
  std::array<int32_t, 60> makObjIdx{};
  std::array<int32_t, 64> makParDat{};
  std::array<int8_t, 280000> scr_data{};
  std::array<int32_t, 200> scr_label{};
  std::array<int32_t, 8> ret_idx{};
  bool chrMakChk = false;  // check again which field characters exist
};

// The part of it that is kept in the game object.
struct ScriptSystemState {
  int32_t scr_move_set = 0;  // frames since a script asked for a move, counting down
};

}  // namespace cathedrion
