#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct HudState {
  std::array<std::array<int16_t, 6>, 100> addAnimationData{};
  std::array<bool, 7> isTargetAreaEfeLoad{};
  std::array<float, 10> targetAreaEfeDefSizeX{};
  std::array<float, 10> targetAreaEfeDefSizeZ{};
  std::array<int32_t, 6> selAreaPtnID{};
  std::array<bool, 12> isDamHirumiSet{};
  std::array<bool, 12> dam_bar_write_flg{};
  std::array<std::u16string, 2> btl_msg_log_tbl{};
  std::array<bool, 2> isBtlMsgDrawLeft{};
  std::array<int16_t, 2> btl_msg_log_time{};
  std::array<int16_t, 5> btl_tefuda_card_move_x{};
  std::array<int16_t, 5> btl_tefuda_card_move_y{};
  std::array<float, 5> btl_tefuda_card_move_time{};
  bool isBtlHeaderNonDraw = false;  // the battle header is hidden
  int16_t bochiIconAnime = 0;       // frames left of the graveyard icon's bounce
};

}  // namespace cathedrion
